// From "go" to "bestmove".

#include "notation/coordinates.h"
#include "platform/console.h"
#include "uci/uci_controller.h"

namespace torva {

void UCIController::handleGo(Words arguments) {
    endSearch();

    const std::lock_guard lock(searchLock);
    readSearchLimits(arguments);
    engineColour = board.sideToMove;
    engineClock().start();
    lastAllocation = allocateMilliseconds(engineClock(), clocks[opponentOf(engineColour)]);
    player.prepareSearch(answerHeld ? noTimeLimit : lastAllocation);
    answerDue = true;
    searchThread = ThreadService::instance().startThread([this] { runUciSearch(); });
    if (searchThread == noThread) {
        writeStdout("UCICONTROLLER: Cannot start a search thread\n");
        announce({});
    }
}

// A value that the line does not give stays as the last "go" that gave it left it, for its own
// colour: a side that the line leaves out never gets the other's time.
void UCIController::readSearchLimits(Words arguments) {
    Clock& white = clocks[White];
    Clock& black = clocks[Black];
    answerHeld = false;

    // "depth" passes without a word: a GUI that sends it still gets its bestmove, by the clock.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "infinite" || word == "ponder") answerHeld = true;
        if (word == "mate" || word == "movetime" || word == "nodes" || word == "searchmoves") {
            writeStdout("UCICONTROLLER: Operation Not Supported\n");
        }

        if (i + 1 == arguments.size()) break;
        const int value = parseDecimal(arguments[i + 1]);
        const int centiseconds = value / 10;
        if (word == "wtime") white.timeLeft = centiseconds;
        if (word == "btime") black.timeLeft = centiseconds;
        if (word == "winc") white.increment = centiseconds;
        if (word == "binc") black.increment = centiseconds;
        if (word == "movestogo") white.movesPerPeriod = black.movesPerPeriod = value;
    }
}

void UCIController::runUciSearch() {
    const SearchResult result = board.legalMoves().empty() ? reportNoMove() : player.think(board);
    std::unique_lock lock(searchLock);
    searchReleased.wait(lock, [this] { return !answerHeld; });
    announce(result);
}

// Nothing to search: the side to move is mated or stalemated, and one line says which.
SearchResult UCIController::reportNoMove() const {
    if (player.option(Setting::ShowThinking)) {
        writeStdout(std::string("info depth 0 score ") + (board.inCheck() ? "mate 0" : "cp 0") +
                    "\n");
    }
    return {};
}

// The caller holds the lock.
void UCIController::announce(const SearchResult& result) {
    std::string line = "bestmove " + (result.move ? moveToCoordinate(result.move, board) : "0000");
    if (ponderEnabled && result.expectedReply) {
        line += " ponder " + moveToCoordinate(result.expectedReply, board.after(result.move));
    }
    writeStdout(line + "\n");
    answerDue = false;
}

// The caller holds the lock.
void UCIController::releaseAnswer() {
    answerHeld = false;
    searchReleased.notify_all();
}

void UCIController::handleStop(Words /*arguments*/) {
    const std::lock_guard lock(searchLock);
    engineClock().stop();
    releaseAnswer();
    player.requestStop();
    writeStdout("\n");
}

// The time already spent counts for something: the search gets half its allocation, or nothing more
// if it has had twice as much.
void UCIController::handlePonderHit(Words /*arguments*/) {
    const std::lock_guard lock(searchLock);
    releaseAnswer();
    if (engineClock().secondsRunning() * 1000 <= 2 * lastAllocation) {
        player.setTimeLimit(lastAllocation / 2);
    } else {
        player.requestStop();
    }
}

bool UCIController::isSearching() const {
    const std::lock_guard lock(searchLock);
    return answerDue;
}

void UCIController::endSearch() {
    {
        const std::lock_guard lock(searchLock);
        releaseAnswer();
        player.requestStop();
    }
    ThreadService::instance().terminateThread(searchThread);
}

} // namespace torva
