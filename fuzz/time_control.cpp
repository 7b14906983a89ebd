#include "harness.h"
#include "search/clock.h"

#include <algorithm>
#include <cctype>

namespace torva {
namespace {

// Minutes of at least two digits, a colon and two digits of seconds, with a minus sign before
// them once the time has run out.
bool readsAsClock(std::string_view reading) {
    if (reading.starts_with('-')) reading.remove_prefix(1);
    const std::size_t colon = reading.find(':');
    const auto allDigits = [](std::string_view digits) {
        return std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c) != 0; });
    };
    return colon != std::string_view::npos && colon >= 2 && reading.size() == colon + 3 &&
           allDigits(reading.substr(0, colon)) && allDigits(reading.substr(colon + 1));
}

} // namespace
} // namespace torva

// The input is a whole time control, as "level" under xboard and TIME= in the configuration give
// it: both set the clocks only where no fault is found.
void torva::fuzz(std::string_view input) {
    Clock clock;
    const bool complete = clock.parseTimeControl(input);
    if (findTimeControlFault(input)) return;

    require(complete);
    require(clock.baseTime >= 0 && clock.timeLeft == clock.baseTime && clock.increment >= 0 &&
            clock.movesPerPeriod >= 0);

    // Each side spends what it is allotted, and so never runs out of time.
    Clock opponent = clock;
    double now = 0;
    for (int movesMade = 1; movesMade <= 3; ++movesMade) {
        for (Clock* side : {&clock, &opponent}) {
            const double allotted = allocateTime(*side, side == &clock ? opponent : clock);
            require(allotted >= 0 && allotted <= side->timeLeft);
            side->start(now);
            now += allotted / 100;
            side->stop(movesMade, now);
            require(side->timeLeft >= 0 && readsAsClock(side->format(now)));
        }
    }
}
