#include "platform/timer.h"

#include <chrono>

namespace torva {

double nowSeconds() {
    using namespace std::chrono;
    // Counting from the first call keeps the values small, and so their differences exact enough.
    static const auto origin = steady_clock::now();
    return duration<double>(floor<milliseconds>(steady_clock::now() - origin)).count();
}

std::int64_t calendarSeconds() {
    using namespace std::chrono;
    return floor<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace torva
