#pragma once

#include <cstddef>
#include <memory>

namespace torva {

struct LargeBlockDeleter {
    std::size_t size = 0;
    void operator()(void* start) const;
};

using LargeBlock = std::unique_ptr<void, LargeBlockDeleter>;

// Page-aligned memory straight from the system, in huge pages where it has them. Null on failure.
LargeBlock allocateLargeBlock(std::size_t size);

// A hint for big tables that are read at random; give it before the memory is first written.
void preferHugePages(void* start, std::size_t size);

inline void prefetchMemory(const void* address) {
    __builtin_prefetch(address);
}

} // namespace torva
