/*
 * Stores the clocks by colour but lets callers name them by owner, with side linking the two.
 * setTimeLeft also notes in told what it overwrote, so that setEngineSide can move a told time to
 * the other colour.
 */
#include "xboard/game_clocks.h"

#include "platform/console.h"

#include <utility>

namespace torva {

void GameClocks::setEngineSide(Colour colour) {
    if (colour == side) return;

    // Say the engine is Black and was told 500 over 1000. Black's clock returns to 1000, side
    // changes, and White's gets 500. Emptying told first lets the second loop record White's own
    // old reading.
    const auto moving = std::exchange(told, {});
    for (const Owner owner : {EngineClock, OpponentClock}) {
        if (const auto& time = moving[owner]) clockOf(owner).timeLeft = time->replaced;
    }
    side = colour;
    for (const Owner owner : {EngineClock, OpponentClock}) {
        if (const auto& time = moving[owner]) setTimeLeft(owner, time->given);
    }
}

void GameClocks::setTimeLeft(Owner owner, int centiseconds) {
    Clock& clock = clockOf(owner);
    const int replaced = clock.timeLeft;
    clock.setTimeLeft(centiseconds);
    auto& time = told[owner];
    // A second time told before the next move keeps the first replaced reading, the one from
    // before either.
    time = ToldTime{centiseconds, time ? time->replaced : replaced};
}

std::optional<TimeControlFault> GameClocks::setTimeControl(std::string_view text) {
    if (const auto fault = findTimeControlFault(text)) return fault;
    for (Clock& clock : clocks) clock.parseTimeControl(text);
    told = {};
    return std::nullopt;
}

void GameClocks::reset() {
    for (Clock& clock : clocks) {
        clock.timeLeft = clock.baseTime;
        clock.running = false;
    }
    side = Black;
    told = {};
}

void GameClocks::printClockLine() const {
    const auto reading = [this](Colour colour) {
        return (colour == side ? "(engine): " : "(opp): ") + clocks[colour].format();
    };
    writeStdout("STATUS: WHITE CLOCK" + reading(White) + " BLACK CLOCK" + reading(Black) + "\n");
}

} // namespace torva
