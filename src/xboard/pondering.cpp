// Thinking on the opponent's time, about the position after the reply that the engine expects.

#include "notation/san.h"
#include "platform/console.h"
#include "xboard/winboard_controller.h"

namespace torva {

void WinboardController::handleHard(Words /*arguments*/) {
    ponderEnabled = true;
}

void WinboardController::handleEasy(Words /*arguments*/) {
    ponderEnabled = false;
    stopPondering();
}

// Prepares the ponder search. The search thread that has just sent its move takes it up by itself;
// elsewhere the caller launches it.
void WinboardController::startPondering() {
    if (player.option(Setting::ShowThinking)) {
        writeStdout("STATUS: PONDERING: " + moveToSan(expectedPonderMove, gameBoard) + "\n");
    }
    const Board ponderBoard = gameBoard.after(expectedPonderMove);
    if (ponderBoard.gameStatus() != NoColour) return;

    // The search must judge draws as if the reply had been played.
    player.gameHistory.push(gameBoard, expectedPonderMove);
    prepareSearch(Activity::Pondering, ponderBoard, noTimeLimit);
    player.gameHistory.takeBack();
}

void WinboardController::stopPondering() {
    if (activity == Activity::Pondering) cancelSearch();
}

// The ponder search becomes the search for the engine's move. With its head start, it gets half of
// the usual time.
void WinboardController::takePonderHit(Move move) {
    writeStdout("STATUS: PONDER MOVE SELECTED\n");
    clocks.opponentClock().stop(moveCountOfMover());
    if (playGameMove(move)) return cancelSearch();

    clocks.engineClock().start();
    player.setTimeLimit(clocks.allocation() / 2);
    activity = Activity::Thinking;
    ponderEnded.notify_all();
}

} // namespace torva
