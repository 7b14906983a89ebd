#pragma once

#include "board/types.h"
#include "search/clock.h"

#include <optional>
#include <string_view>

namespace torva {

// The clocks of both colours, and which of them is the engine's.
class GameClocks {
public:
    enum Owner { EngineClock, OpponentClock };

    Colour engineSide() const { return side; }
    Clock& engineClock() { return clockOf(EngineClock); }
    Clock& opponentClock() { return clockOf(OpponentClock); }

    // The milliseconds that the engine may spend on its next move.
    double allocation() const {
        return allocateMilliseconds(clocks[side], clocks[opponentOf(side)]);
    }

    // Times told since the last move follow their owners to the new colours: an interface sends
    // them just before the command that changes sides.
    void setEngineSide(Colour colour);

    void setTimeLeft(Owner owner, int centiseconds);
    void noteMove() { told = {}; }

    // The fault that keeps the text from setting the clocks, which then stay as they are; nothing
    // once they are set.
    std::optional<TimeControlFault> setTimeControl(std::string_view text);

    // For a new game, with the engine as Black.
    void reset();

    void printClockLine() const;

private:
    struct ToldTime {
        int given;
        int replaced;
    };

    Clock& clockOf(Owner owner) { return clocks[owner == EngineClock ? side : opponentOf(side)]; }

    ByColour<Clock> clocks;
    Colour side = Black;
    std::array<std::optional<ToldTime>, 2> told; // By owner, since the last move.
};

} // namespace torva
