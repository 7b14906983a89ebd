/*
 * Maps private anonymous pages and hands them out in an owner whose deleter keeps the length,
 * since munmap needs it.
 */
#include "platform/memory.h"

#include <sys/mman.h>
#include <unistd.h>

namespace torva {

void LargeBlockDeleter::operator()(void* start) const {
    munmap(start, size);
}

LargeBlock allocateLargeBlock(std::size_t size) {
    void* start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return nullptr;
    preferHugePages(start, size);
    return {start, LargeBlockDeleter{size}};
}

void preferHugePages([[maybe_unused]] void* start, [[maybe_unused]] std::size_t size) {
#ifdef MADV_HUGEPAGE
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // madvise rejects an unaligned address, so std::align moves start up to a page boundary and
    // shrinks size to match; with less than one page left, no hint is given.
    if (std::align(pageSize, pageSize, start, size)) madvise(start, size, MADV_HUGEPAGE);
#endif
}

} // namespace torva
