// From a position to a move: the book first, then iterative deepening.

#include "platform/timer.h"
#include "search/move_picker.h"
#include "search/player.h"

#include <algorithm>

namespace torva {

void Player::prepareSearch(double milliseconds) {
    stopRequested = false;
    abandoned = false;
    iterationDepth = 0;
    allNodes = 0;
    rootMove = noMove;
    rootMoveNumber = 0;
    drawRules = gameHistory.drawRules();
    drawRules.repetitions.reserve(maxPlies);
    searchStart = nowSeconds();
    startTimeLimit(milliseconds);
}

SearchResult Player::think(const Board& board, int depthLimit) {
    if (const Move move = pickBookMove(board)) return {.move = move};
    return iterate(board, depthLimit);
}

Move Player::pickBookMove(const Board& board) {
    if (!settings[Setting::UseBook]) return noMove;
    const Move move = openingBook->pickMove(board, static_cast<std::uint32_t>(calendarSeconds()));
    if (DisplayManager* style = display(); move && style) {
        // Nothing is searched, so the position's own evaluation is the only score there is.
        const Score score = displayedScore(evaluator.evaluate(board, infiniteScore));
        style->printBookMove(board, move, score,
                             openingBook->findPosition(board)->formatCandidates(board));
    }
    return move;
}

void Player::resetForSearch() {
    statistics = {};
    principalVariation = {};
    bestRootMove = noMove;
    timeUp = false;
    clockTestsUntilTimer = clockTestsPerTimerReading;
    killers.fill({});
    history.clear();
    evaluator.counters = {};
    evaluator.lazyEval = settings[Setting::LazyEvaluation];
    evaluator.lazyWindow = settings[Setting::LazyWindow];
}

SearchResult Player::iterate(const Board& board, int depthLimit) {
    reportStart();
    resetForSearch();

    int lastScore = 0;
    int completedDepth = 0;
    SearchNode root{
        .endgame = board.gamePhase() == GamePhase::Endgame, .root = true, .iidAllowed = true};
    // A depth that no search has counts as 1.
    const int wanted = settings[Setting::IterativeDeepeningStart];
    const int firstDepth = wanted >= 1 && wanted < maxPlies ? wanted : 1;
    for (int plies = firstDepth; plies <= depthLimit; ++plies) {
        root.depth = plies * onePly;
        const int score = searchRoot(board, root);
        if (timeUp) {
            // The final report names the depth whose line it plays, which is 0 if none was whole.
            iterationDepth = completedDepth * onePly;
            reportAbort(completedDepth);
            break;
        }

        lastScore = score;
        completedDepth = plies;
        principalVariation = readPrincipalVariation(board, bestRootMove);
        if (checkTimeNow()) break;
        reportIteration(board, score);

        // The next score will probably be near this one, and a narrow window cuts off more.
        if (settings[Setting::AspirationEnabled]) {
            const int margin = std::clamp(settings[Setting::AspirationWindow], 1, infiniteScore);
            root.alpha = score - margin;
            root.beta = score + margin;
        }
    }
    // Even a first iteration cut short has to answer with a legal move, and report a score that
    // was worked out: the move's as far as it was searched, or else the position's own.
    if (principalVariation.moves.empty()) {
        const Move move = bestRootMove ? bestRootMove : firstMoveTried(board, firstDepth);
        principalVariation = readPrincipalVariation(board, move);
    }
    if (completedDepth == 0) {
        lastScore = bestRootMove ? bestRootScore : evaluator.evaluate(board, infiniteScore);
    }
    reportEnd(board, lastScore);
    const auto& line = principalVariation.moves;
    return {line.empty() ? noMove : line[0], line.size() < 2 ? noMove : line[1], lastScore};
}

// The move that the root of an iteration of that depth would search first, if it is legal.
Move Player::firstMoveTried(const Board& board, int plies) {
    const auto entry = storedEntry(board);
    MovePicker picker(board, entry ? entry->move : noMove, killers[plies], history);
    while (const Move move = picker.next()) {
        if (!board.after(move).leftInCheck()) return move;
    }
    return noMove;
}

// One iteration. If the score falls outside the window, it is repeated with a full one.
int Player::searchRoot(const Board& board, const SearchNode& root) {
    iterationDepth = root.depth;
    rootMoveNumber = 0;
    const int score = search(board, root);
    if (timeUp || (score > root.alpha && score < root.beta)) return score;

    SearchNode widened = root;
    widened.alpha = -infiniteScore;
    widened.beta = infiniteScore;
    rootMoveNumber = 0;
    return search(board, widened);
}

} // namespace torva
