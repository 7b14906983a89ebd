// What a search tells of itself.

#include "platform/timer.h"
#include "search/player.h"

namespace torva {

// Null once the search is abandoned.
DisplayManager* Player::output() const {
    if (abandoned) return nullptr;
    return &getDisplayManager(static_cast<DisplayKind>(settings[Setting::Display]));
}

// Null while no thinking is to be shown.
DisplayManager* Player::display() const {
    return settings[Setting::ShowThinking] ? output() : nullptr;
}

SearchProgress Player::progress() const {
    const double start = searchStart;
    return {.depth = iterationDepth / onePly,
            .centiseconds = static_cast<std::int64_t>((nowSeconds() - start) * 100),
            .nodes = allNodes};
}

// The search counts its nodes in plain integers; other threads see the total only now and then.
SearchProgress Player::publishProgress() {
    allNodes = statistics.allNodes();
    return progress();
}

void Player::reportStart() const {
    if (DisplayManager* style = display()) style->printStart(timeLimit);
}

void Player::reportRootMove(const Board& board, Move move, int moveCount) {
    rootMove = move;
    const RootMove current{move, ++rootMoveNumber, moveCount};
    if (DisplayManager* style = display())
        style->printCurrentMove(publishProgress(), current, board);
}

// Only the root reports, and inlined into searchMoves this would slow the loop of every node.
[[gnu::noinline]] void Player::reportRootBest(const Board& board, Move move, int score) {
    bestRootMove = move;
    bestRootScore = score;
    if (DisplayManager* style = display()) {
        style->printThinking(publishProgress(), displayedScore(score), board,
                             readPrincipalVariation(board, move), false);
    }
}

void Player::reportIteration(const Board& board, int score) {
    if (DisplayManager* style = display()) {
        style->printThinking(publishProgress(), displayedScore(score), board, principalVariation,
                             true);
    }
}

void Player::reportAbort(int completedDepth) const {
    if (DisplayManager* style = output()) style->printEarlyAbort(completedDepth);
}

void Player::reportEnd(const Board& board, int score) {
    allNodes = statistics.allNodes();
    statistics.pevals = evaluator.counters.evaluations;
    statistics.evHits = evaluator.counters.evalCacheHits;
    statistics.pwHits = evaluator.counters.pawnHashHits;
    statistics.elapsed = nowSeconds() - searchStart;
    statistics.ttDens = sharedTables.transpositions.density();

    reportIteration(board, score);
    if (DisplayManager* style = display()) style->printStatistics(statistics);
}

} // namespace torva
