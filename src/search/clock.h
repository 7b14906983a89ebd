#pragma once

#include "platform/timer.h"

#include <optional>
#include <string>
#include <string_view>

namespace torva {

// One side's chess clock, in centiseconds. The members that read the time take it on the scale of
// nowSeconds, which is the default.
struct Clock {
    enum class Mode { MovesPerPeriod, Increment };

    Mode mode = Mode::MovesPerPeriod;
    int baseTime = 0;
    int timeLeft = 0; // As of startTime while the clock runs, else as of the last stop.
    int increment = 0;
    int movesPerPeriod = 0;
    double startTime = 0; // On the scale of nowSeconds.
    bool running = false;

    void start(double now = nowSeconds());

    // Charges the time run; a clock that does not run stays as it is. If the stop ends a move, pass
    // how many moves the side has now made: the move earns the increment, and the last move of a
    // period adds the base time for the next.
    void stop(int movesMade = 0, double now = nowSeconds());

    // The time told is the time left now, so a running clock counts on from this moment.
    void setTimeLeft(int centiseconds, double now = nowSeconds());

    double secondsRunning(double now = nowSeconds()) const;

    // The time left now, as mm:ss, with a minus sign before both once it has run out.
    std::string format(double now = nowSeconds()) const;

    // Reads "level MOVES BASE INCREMENT" and halts the clock. False if the words run out; those
    // read so far have taken effect.
    bool parseTimeControl(std::string_view text);
};

// Why no clock is set by a time control.
enum class TimeControlFault { NegativeFigure, NotANumber, MissingFigure };

// The fault of "level MOVES BASE INCREMENT", if it has one: a figure with a minus sign, a word
// without a number where a figure is read, or too few words for its kind of control.
std::optional<TimeControlFault> findTimeControlFault(std::string_view timeControl);

// The centiseconds to spend on the next move.
double allocateTime(const Clock& own, const Clock& opponent);

inline double allocateMilliseconds(const Clock& own, const Clock& opponent) {
    return allocateTime(own, opponent) * 10;
}

} // namespace torva
