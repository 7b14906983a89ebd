#include "search/clock.h"

#include "util/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace torva {
namespace {

constexpr std::int64_t second = 100;
constexpr std::int64_t minute = 60 * second;

int saturated(std::int64_t centiseconds) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(centiseconds, Limits::min(), Limits::max()));
}

// The timer counts whole milliseconds. Rounding to them first keeps 0.9 seconds from being charged
// as 89 centiseconds.
int timeLeftAt(const Clock& clock, double now) {
    const std::int64_t run = std::llround(clock.secondsRunning(now) * 1000) / 10;
    return saturated(clock.timeLeft - run);
}

std::string twoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + toString(value);
}

// Minutes, and the seconds after a colon, if there is one.
std::array<std::string_view, 2> baseTimeParts(std::string_view word) {
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos) return {word, {}};
    return {word.substr(0, colon), word.substr(colon + 1)};
}

// What follows the digits is left unread, as in an increment of 0.5.
bool readsAsFigure(std::string_view word) {
    return parseLeadingDecimal(word).has_value();
}

// Either side of the colon may be left out, as in :30, but not both.
bool readsAsBaseTime(std::string_view word) {
    const auto [minutes, seconds] = baseTimeParts(word);
    const auto sideReads = [](std::string_view side) {
        return side.empty() || readsAsFigure(side);
    };
    return word != ":" && sideReads(minutes) && sideReads(seconds);
}

// Minutes, or minutes:seconds.
int parseBaseTime(std::string_view word) {
    const auto [minutes, seconds] = baseTimeParts(word);
    return saturated(parseDecimal(minutes) * minute + parseDecimal(seconds) * second);
}

// How clearly one time exceeds the other, from 0 for hardly to 3 for by more than a fifth.
std::size_t lead(double ahead, double behind) {
    if (ahead - behind > ahead / 5) return 3;
    if (ahead - behind > ahead / 10) return 2;
    return ahead - behind > ahead / 20 ? 1 : 0;
}

} // namespace

void Clock::start(double now) {
    startTime = now;
    running = true;
}

void Clock::stop(int movesMade, double now) {
    if (!running) return;
    timeLeft = timeLeftAt(*this, now);
    running = false;
    if (movesMade <= 0) return;

    if (mode == Mode::Increment) {
        timeLeft = saturated(std::int64_t{timeLeft} + increment);
    } else if (movesPerPeriod > 0 && movesMade % movesPerPeriod == 0) {
        timeLeft = saturated(std::int64_t{timeLeft} + baseTime);
    }
}

void Clock::setTimeLeft(int centiseconds, double now) {
    timeLeft = centiseconds;
    if (running) startTime = now;
}

double Clock::secondsRunning(double now) const {
    return running ? now - startTime : 0;
}

std::string Clock::format(double now) const {
    const std::int64_t left = timeLeftAt(*this, now);
    const std::int64_t size = std::abs(left);
    return (left < 0 ? "-" : "") + twoDigits(size / minute) + ":" +
           twoDigits(size % minute / second);
}

bool Clock::parseTimeControl(std::string_view text) {
    enum Word { Keyword, Moves, Base, Increment };
    const auto words = tokenize(text);
    running = false;

    if (words.size() <= Moves) return false;
    const int moves = parseDecimal(words[Moves]);
    mode = moves == 0 ? Mode::Increment : Mode::MovesPerPeriod;
    if (mode == Mode::MovesPerPeriod) movesPerPeriod = moves;

    if (words.size() <= Base) return false;
    timeLeft = parseBaseTime(words[Base]);

    if (mode == Mode::Increment) {
        if (words.size() <= Increment) return false;
        increment = saturated(parseDecimal(words[Increment]) * second);
    }
    baseTime = timeLeft;
    return true;
}

std::optional<TimeControlFault> findTimeControlFault(std::string_view timeControl) {
    enum Word { Keyword, Moves, Base, Increment };
    const auto words = tokenize(timeControl);
    for (std::size_t word = Moves; word <= Increment && word < words.size(); ++word) {
        // The sign counts even where the figure reads as 0, as in -0:30, and behind white space,
        // which the reading skips.
        const auto [whole, seconds] = baseTimeParts(words[word]);
        if (beginsWithMinus(whole) || (word == Base && beginsWithMinus(seconds))) {
            return TimeControlFault::NegativeFigure;
        }
        if (!(word == Base ? readsAsBaseTime : readsAsFigure)(words[word])) {
            return TimeControlFault::NotANumber;
        }
    }
    if (Clock trial; !trial.parseTimeControl(timeControl)) return TimeControlFault::MissingFigure;
    return std::nullopt;
}

// The time left is spread over some 30 moves: more when behind on the clock or short of time,
// fewer when ahead.
double allocateTime(const Clock& own, const Clock& opponent) {
    constexpr std::array extraMovesWhenBehind{0, 5, 10, 20};
    constexpr std::array fewerMovesWhenAhead{0, 5, 10, 15};
    const double ownTime = std::max(own.timeLeft, 0);
    const double opponentTime = std::max(opponent.timeLeft, 0);
    const bool shortSuddenDeath = own.baseTime <= 50 * second && own.increment == 0;
    const bool wellUnderWay = 4.0 * own.baseTime / 5 > ownTime;

    int moves = 30;
    if (shortSuddenDeath || wellUnderWay)
        moves += extraMovesWhenBehind[lead(opponentTime, ownTime)];
    moves -= fewerMovesWhenAhead[lead(ownTime, opponentTime)];
    if (own.timeLeft <= 10 * second && own.increment < 3 * second) moves += 30;
    return ownTime / moves;
}

} // namespace torva
