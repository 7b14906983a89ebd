#pragma once

#include <cstdint>

namespace torva {

// A linear congruential generator. The position keys come from it, and book files are indexed by
// those, so its rule must never change.
class RandomGenerator {
public:
    explicit constexpr RandomGenerator(std::uint32_t seed) : state(seed) {}

    // A number from 0 to 32767.
    constexpr int next() {
        state = state * 214013 + 2531011;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }

private:
    std::uint32_t state;
};

} // namespace torva
