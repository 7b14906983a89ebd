/*
 * Runs analyze mode: entering it replaces the current search with an analysing one, and leaving it
 * cancels that search and returns to match mode. In between, mode is what tells resumeAnalysis to
 * start the analysis again and the status command to answer.
 */
#include "notation/san.h"
#include "platform/console.h"
#include "xboard/winboard_controller.h"

#include <algorithm>

namespace torva {

void WinboardController::handleAnalyze(Words /*arguments*/) {
    mode = WinboardMode::Analyze;
    cancelSearch();
    startSearch(Activity::Analysing);
}

// For the commands that have had to end a search.
void WinboardController::resumeAnalysis() {
    // In other modes this does nothing, so a caller need not test the mode first.
    if (mode == WinboardMode::Analyze) startSearch(Activity::Analysing);
}

void WinboardController::handleAnalysisStatus(Words /*arguments*/) {
    if (mode != WinboardMode::Analyze) return;

    const SearchProgress progress = player.progress();
    const RootMove current = player.currentRootMove();
    const auto totalMoves = static_cast<int>(gameBoard.legalMoves().size());
    // The search tries some root moves twice.
    const int movesLeft = std::max(totalMoves - current.moveNumber, 0);
    // The fields go out in this order, parted by single blanks, after "stat01: ".
    const std::array fields{toString(progress.centiseconds),
                            toString(progress.nodes),
                            toString(progress.depth),
                            toString(movesLeft),
                            toString(totalMoves),
                            moveToSanOrNone(current.move, gameBoard)};
    writeStdout("stat01: " + join(fields) + "\n");
}

void WinboardController::handleExit(Words /*arguments*/) {
    if (mode != WinboardMode::Analyze) {
        return writeStdout("Error: exit issued outside of analyze mode. Use quit.\n");
    }
    cancelSearch();
    mode = WinboardMode::Match;
}

} // namespace torva
