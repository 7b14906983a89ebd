#pragma once

#include <cstdint>

namespace torva {

// Seconds on a monotonic timer that counts in steps of one millisecond.
double nowSeconds();

// Seconds since 1970; good for seeding, not for measuring.
std::int64_t calendarSeconds();

} // namespace torva
