// Who plays which side, and with how much time.

#include "platform/console.h"
#include "util/text.h"
#include "xboard/winboard_controller.h"

namespace torva {
namespace {

// The kind of error, in the parentheses of the refusal.
const char* faultName(TimeControlFault fault) {
    switch (fault) {
    case TimeControlFault::NegativeFigure: return "Negative Figure";
    case TimeControlFault::NotANumber: return "Not A Number";
    case TimeControlFault::MissingFigure: break;
    }
    // MissingFigure leaves the switch for this return, so the function has a result on every path.
    return "Missing Figure";
}

} // namespace

void WinboardController::handleNew(Words /*arguments*/) {
    writeStdout("STATUS: Resetting Engine\n");
    startGameFrom(Board::initialPosition());
    matchInfo = {};
    clocks.reset();
    mode = WinboardMode::Match;
    writeStdout("STATUS: Engine reset and ready for new game\n\n");
}

void WinboardController::handleGo(Words /*arguments*/) {
    // A pondering search does not refuse the command: it is cancelled below and a thinking one
    // takes its place.
    if (activity == Activity::Thinking || activity == Activity::Analysing) {
        return writeStdout("Error: go during think. Use force.\n");
    }
    mode = WinboardMode::Match;
    // The side must be set first, as engineClock() finds its clock through it; otherwise the wrong
    // colour's clock could start.
    clocks.setEngineSide(gameBoard.sideToMove);
    clocks.engineClock().start();
    cancelSearch();
    startSearch(Activity::Thinking);
}

void WinboardController::handleForce(Words /*arguments*/) {
    cancelSearch();
    mode = WinboardMode::Force;
    clocks.engineClock().stop();
    clocks.opponentClock().stop();
}

void WinboardController::handlePlayOther(Words /*arguments*/) {
    cancelSearch();
    mode = WinboardMode::Match;
    // The engine takes the side that is not to move, so no search starts here and the opponent's
    // clock runs.
    clocks.setEngineSide(gameBoard.opponent());
    clocks.opponentClock().start();
}

void WinboardController::handleMoveNow(Words /*arguments*/) {
    // Pondering happens on the opponent's turn, when no move is due from the engine, so that
    // search is left running.
    if (activity != Activity::Pondering) player.requestStop();
}

void WinboardController::handleTime(Words arguments) {
    // The figure is in centiseconds. GameClocks remembers it until the next move, in case a change
    // of sides follows.
    if (!arguments.empty()) clocks.setTimeLeft(GameClocks::EngineClock, parseDecimal(arguments[0]));
}

void WinboardController::handleOtim(Words arguments) {
    if (!arguments.empty())
        clocks.setTimeLeft(GameClocks::OpponentClock, parseDecimal(arguments[0]));
}

void WinboardController::handleLevel(Words arguments) {
    // The command's name was taken off before the handler got its words. It is put back, giving
    // for example "level 40 5 0", for the parser and for the error message.
    const std::string control = arguments.empty() ? "level" : "level " + join(arguments);
    if (const auto fault = clocks.setTimeControl(control)) {
        // The text comes from the input, so control bytes in it are escaped before it is shown.
        writeStdout("Error (" + std::string(faultName(*fault)) + "): " + printable(control) + "\n");
    }
}

void WinboardController::handleClocks(Words /*arguments*/) {
    clocks.printClockLine();
}

} // namespace torva
