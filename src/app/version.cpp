/*
 * Composes the answer to "version": the engine's name and author, then a line with the system, the
 * processor's features and the memory.
 */
#include "app/engine.h"
#include "protocol/identity.h"
#include "util/text.h"

namespace torva {
namespace {

std::string windowsName(WindowsVersion version) {
    // The minor version picks the name, and the major one is needed only to tell 4.0 from 5.0. An
    // unknown version gives an empty name, shown as "OS: []".
    switch (version.minorVersion) {
    case 0:
        if (version.majorVersion == 4) return "Windows NT 4.0";
        return version.majorVersion == 5 ? "Windows 2000" : "";
    case 1: return "Windows XP";
    case 2: return "Windows 2003 Server";
    case 10: return "Windows 98";
    case 51: return "Windows NT 3.51";
    case 90: return "Windows Me";
    default: return "";
    }
}

std::string yesOrNo(bool present) {
    return present ? "Yes" : "No";
}

std::string megabytes(std::uint64_t bytes) {
    // Counts decimal megabytes and drops the remainder, so 1,999,999 bytes read as "1MB".
    return toString(bytes / 1'000'000) + "MB";
}

} // namespace

std::string Engine::buildVersionText(const SystemInfo& system) {
    const std::string name =
        system.windowsVersion ? windowsName(*system.windowsVersion) : system.systemName;
    const std::string cpu = "MMX: " + yesOrNo(system.hasMmx) + " SSE2: " + yesOrNo(system.hasSse2);
    const std::string memory =
        megabytes(system.totalMemory) + " Total " + megabytes(system.availableMemory) + " Avail";
    return nameWithVersion() + " by " + engineAuthor + "\nOS: [" + name + "] CPU: [" + cpu +
           "] MEM: [" + memory + "]";
}

} // namespace torva
