// The search thread. Every search starts in startSearch or goes on from the last one, as pondering
// does, and ends by itself or in cancelSearch.

#include "notation/san.h"
#include "platform/console.h"
#include "xboard/winboard_controller.h"

#include <utility>

namespace torva {

// The caller has ended the last search.
void WinboardController::startSearch(Activity kind) {
    prepareSearch(kind, gameBoard, kind == Activity::Thinking ? clocks.allocation() : noTimeLimit);
    launchSearch();
}

// Takes up a search again that a command has had to end, with the time that it had left.
void WinboardController::resumeSearch(Activity kind, double milliseconds) {
    switch (kind) {
    case Activity::Thinking: prepareSearch(kind, gameBoard, milliseconds); break;
    case Activity::Pondering: startPondering(); break;
    case Activity::Analysing:
    case Activity::Idle: return resumeAnalysis();
    }
    launchSearch();
}

void WinboardController::launchSearch() {
    if (!positionToSearch) return;
    searchThread = ThreadService::instance().startThread([this] { runXboardSearch(); });
    if (searchThread == noThread) finishSearch({});
}

// The book and the time limit are decided anew for each search, so no mode has to restore them.
void WinboardController::prepareSearch(Activity kind, const Board& position, double milliseconds) {
    activity = kind;
    positionToSearch = position;
    player.setOption(Setting::UseBook, kind == Activity::Thinking && bookEnabled);
    player.prepareSearch(milliseconds);
}

// Ends whatever search runs, without a move or a word from it. Nothing else changes meanwhile.
void WinboardController::cancelSearch() {
    activity = Activity::Idle;
    positionToSearch.reset();
    player.abandonSearch();
    ponderEnded.notify_all();

    const Unlocked unlocked(stateLock);
    ThreadService::instance().terminateThread(searchThread);
}

void WinboardController::endSearch() {
    const std::lock_guard lock(stateLock);
    cancelSearch();
}

void WinboardController::runXboardSearch() {
    std::unique_lock lock(stateLock);
    while (const auto position = std::exchange(positionToSearch, std::nullopt)) {
        lock.unlock();
        const SearchResult result = player.think(*position);
        lock.lock();

        ponderEnded.wait(lock, [this] { return activity != Activity::Pondering; });
        if (activity != Activity::Idle) finishSearch(result);
    }
}

void WinboardController::finishSearch(const SearchResult& result) {
    // An analysis never moves. Its last line stands until the position or the mode changes.
    if (activity == Activity::Analysing && result.move) return;

    activity = Activity::Idle;
    if (result.move) {
        playEngineMove(result);
    } else {
        writeStdout("STATUS: MAJOR ERROR: FAILED TO SELECT MOVE!\n");
    }
    writePrompt();
}

void WinboardController::playEngineMove(const SearchResult& result) {
    // A game given up ends there: the move found is never played. One that the move ends anyway
    // is not given up.
    const bool lost = matchInfo.opponentIsComputer && result.score < -pieceValues[Queen];
    if (lost && !wouldEndGame(result.move)) {
        clocks.engineClock().stop();
        return writeStdout("resign\n");
    }

    const std::string moveLine = "move " + moveToSan(result.move, gameBoard) + " \n\n";
    clocks.engineClock().stop(moveCountOfMover());
    const bool gameOver = playGameMove(result.move, moveLine);
    clocks.opponentClock().start();
    clocks.printClockLine();
    if (gameOver) return;

    expectedPonderMove = result.expectedReply;
    if (ponderEnabled && expectedPonderMove) startPondering();
    writeStdout(moveLine);
}

} // namespace torva
