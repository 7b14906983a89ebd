/*
 * Gathers what uname, the processor and sysconf report; whatever cannot be learnt keeps its
 * default or counts as zero.
 */
#include "platform/system_info.h"

#include <algorithm>

#include <sys/utsname.h>
#include <unistd.h>

namespace torva {
namespace {

std::uint64_t systemCount(int name) {
    // sysconf returns -1 for a value it cannot give, which the unsigned cast would otherwise turn
    // into an enormous count.
    return static_cast<std::uint64_t>(std::max(sysconf(name), 0L));
}

} // namespace

SystemInfo querySystemInfo() {
    SystemInfo info;
    if (utsname names{}; uname(&names) == 0) {
        info.systemName = std::string(names.sysname) + " " + names.release;
    }
#if defined(__x86_64__) || defined(__i386__)
    info.hasMmx = __builtin_cpu_supports("mmx");
    info.hasSse2 = __builtin_cpu_supports("sse2");
#endif
    info.totalMemory = systemCount(_SC_PHYS_PAGES) * systemCount(_SC_PAGESIZE);
#ifdef _SC_AVPHYS_PAGES
    info.availableMemory = systemCount(_SC_AVPHYS_PAGES) * systemCount(_SC_PAGESIZE);
#endif
    return info;
}

} // namespace torva
