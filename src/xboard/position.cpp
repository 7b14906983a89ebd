// Showing the position, setting it up, and taking moves back.

#include "notation/fen.h"
#include "platform/console.h"
#include "protocol/exception.h"
#include "xboard/winboard_controller.h"

namespace torva {

// Puts a new position on the board from the FEN in the arguments, whose blanks join restores. A
// bad FEN throws before startGameFrom, so the game and a running search stay as they are.
void WinboardController::handleSetBoard(Words arguments) {
    const auto position = playablePosition(join(arguments));
    if (!position) throw Exception(invalidFenMessage);
    startGameFrom(*position);
    showBoard();
    resumeAnalysis();
}

void WinboardController::startGameFrom(const Board& position) {
    // The old search goes first, since its move was found for the board that is about to be
    // replaced.
    cancelSearch();
    gameBoard = position;
    player.gameHistory.clear();
    expectedPonderMove = noMove;
}

void WinboardController::handleToFen(Words /*arguments*/) {
    writeStdout(gameBoard.toFen() + "\n");
}

void WinboardController::handleShow(Words /*arguments*/) {
    showBoard();
}

void WinboardController::showBoard() const {
    writeStdout(gameBoard.toDiagram() + "\n");
}

void WinboardController::handleUndo(Words /*arguments*/) {
    takeBack(1);
}

void WinboardController::handleRemove(Words /*arguments*/) {
    takeBack(2);
}

void WinboardController::takeBack(std::size_t plies) {
    // All the plies are taken back or none: remove after a single ply changes nothing and shows
    // nothing.
    if (player.gameHistory.entries().size() < plies) return;
    cancelSearch();
    // Each takeBack returns the board from before its ply, so the last one assigned is the
    // position wanted.
    for (; plies > 0; --plies) gameBoard = player.gameHistory.takeBack();
    expectedPonderMove = noMove;
    showBoard();
    resumeAnalysis();
}

} // namespace torva
