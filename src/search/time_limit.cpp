// When a search must end.

#include "platform/timer.h"
#include "search/player.h"

#include <algorithm>
#include <limits>

namespace torva {

void Player::abandonSearch() {
    abandoned = true;
    requestStop();
}

void Player::setTimeLimit(double milliseconds) {
    startTimeLimit(milliseconds);
    if (display()) DisplayManager::printAllocation(milliseconds);
}

double Player::timeLeft() const {
    if (timeLimit < 0) return noTimeLimit;
    return std::max(0.0, (deadline - nowSeconds()) * 1000);
}

// The search reads the deadline alone, and so never pairs a new limit with an old start.
void Player::startTimeLimit(double milliseconds) {
    const double now = nowSeconds();
    timeLimit = milliseconds;
    deadline =
        milliseconds < 0 ? std::numeric_limits<double>::infinity() : now + milliseconds / 1000;
}

// Runs at almost every node. Reading the timer costs as much as a node, so it is read seldom: first
// after as many tests as a shallow iteration takes, so that even a search with no time left has a
// considered move to play.
bool Player::checkTime() {
    if (--clockTestsUntilTimer > 0 && !stopRequested.load(std::memory_order_relaxed)) return false;
    return checkTimeNow();
}

bool Player::checkTimeNow() {
    clockTestsUntilTimer = clockTestsPerTimerReading;
    allNodes = statistics.allNodes();
    timeUp = stopRequested || (settings[Setting::UseTiming] && nowSeconds() >= deadline);
    return timeUp;
}

} // namespace torva
