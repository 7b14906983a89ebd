/*
 * Answers the commands that inspect the engine or measure it. Most pass the game's board on to a
 * printing function; the table lookup instead builds its own board from the FEN it is given.
 * Clearing the tables is the one that interrupts a search.
 */
#include "diag/diagnostics.h"

#include "platform/console.h"
#include "protocol/exception.h"
#include "xboard/winboard_controller.h"

namespace torva {

void WinboardController::handleEval(Words /*arguments*/) {
    printEvaluation(gameBoard, player.tables().evaluation);
}

void WinboardController::handleGenMoves(Words /*arguments*/) {
    printLegalMoves(gameBoard);
}

void WinboardController::handleGenCaptures(Words /*arguments*/) {
    printLegalCaptures(gameBoard);
}

void WinboardController::handleGenNonCaptures(Words /*arguments*/) {
    printLegalQuietMoves(gameBoard);
}

void WinboardController::handleTtLookup(Words arguments) {
    Board board;
    // The command line was parted at blanks, so the FEN's fields are joined again. A bad FEN
    // throws before the table is read.
    if (!board.setFromFen(join(arguments))) throw Exception(invalidFenMessage);
    printTableEntry(board, arguments.front(), player.tables().transpositions);
}

void WinboardController::handleSee(Words arguments) {
    if (!arguments.empty()) printExchangeValue(gameBoard, arguments.front());
}

void WinboardController::handleMoveGenBench(Words /*arguments*/) {
    const Unlocked unlocked(stateLock);
    runMoveGenBenchmark();
}

// No search may run while its tables are emptied, so a running one starts again.
void WinboardController::handleClearTrans(Words /*arguments*/) {
    // Both values describe the running search, so they are taken before cancelSearch ends it and
    // handed to resumeSearch afterwards.
    const Activity interrupted = activity;
    const double timeLeft = player.timeLeft();
    cancelSearch();
    player.tables().clear();
    writeStdout("STATUS: Tables reset: OK\n");
    resumeSearch(interrupted, timeLeft);
}

} // namespace torva
