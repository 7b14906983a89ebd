// The main search: negamax alpha-beta, with scores for the side to move. Once timeUp is set, every
// value is meaningless, and each node returns without storing, rewarding or reporting anything.

#include "search/move_picker.h"
#include "search/player.h"

#include <algorithm>

namespace torva {
namespace {

// A child begins with a look into one of the two big tables, which is mostly a cache miss. Its
// depth tells which.
void prefetchFor(const SharedTables& tables, Key child, int childDepth) {
    if (childDepth >= onePly) {
        tables.transpositions.prefetch(child);
    } else {
        tables.evaluation.scores.prefetch(child);
    }
}

} // namespace

int Player::search(const Board& board, const SearchNode& node) {
    if (!node.root && drawRules.detectDraw(board) != Draw::None) {
        ++statistics.nodes;
        ++statistics.draws;
        return drawScore();
    }
    if (node.depth < onePly) return quiesce(board, node.alpha, node.beta);
    return searchInterior(board, node);
}

// Kept apart from search, so that the many nodes at the horizon do not pay for its large frame.
[[gnu::noinline]] int Player::searchInterior(const Board& board, const SearchNode& node) {
    ++statistics.nodes;
    // The null move comes first, and its child's slot can be on its way while this one is probed.
    if (node.nullAllowed && !node.endgame) {
        const int nullChildDepth = node.depth - onePly - settings[Setting::NullDepth];
        prefetchFor(sharedTables, board.keyAfterSwitchingSide(), nullChildDepth);
    }
    const TableProbe probe = probeTransposition(board, node);
    if (timeUp) return node.alpha;
    if (probe.decided) {
        ++statistics.ttCut;
        return probe.score;
    }

    drawRules.repetitions.insert(board);
    const bool cutOff = !probe.inCheck && nullMoveFailsHigh(board, node);
    const int score = cutOff || timeUp ? node.beta : searchMoves(board, node, probe);
    drawRules.repetitions.remove(board);
    return score;
}

// If the opponent cannot get below beta even with a free move, a real move will hold it too.
bool Player::nullMoveFailsHigh(const Board& board, const SearchNode& node) {
    if (!node.nullAllowed || node.endgame || !settings[Setting::NullEnabled]) return false;

    Board passed = board;
    passed.switchSide();
    SearchNode child = node.child(node.beta - 1, node.beta);
    child.depth -= settings[Setting::NullDepth];
    child.nullAllowed = false;
    child.iidAllowed = false;
    if (-search(passed, child) < node.beta || timeUp) return false;
    ++statistics.nullCut;
    return true;
}

int Player::searchMoves(const Board& board, SearchNode node, TableProbe probe) {
    NodeState state{.bestMove = probe.move, .inCheck = probe.inCheck};
    bool hasLegalMove = false;
    MovePicker picker(board, probe.move, killers[node.plies()], history);
    while (const Move move = picker.next()) {
        Board child = board;
        const bool captured = child.makeMove(move);
        prefetchFor(sharedTables, child.zobristKey, node.depth - onePly);
        if (child.leftInCheck()) continue;
        hasLegalMove = true;
        if (node.root) reportRootMove(board, move, picker.stageSize());

        const int score = searchChild(child, node, state.bound == Bound::Exact);
        if (timeUp) return node.alpha;
        if (score >= node.beta) {
            if (!captured) updateKillers(killers[node.plies()], move, score);
            state.bestMove = move;
            return failHigh(board, node, state);
        }
        if (score > node.alpha) {
            node.alpha = score;
            state.bestMove = move;
            state.bound = Bound::Exact;
            if (node.root) reportRootBest(board, move, score);
        }
        if (checkTime()) return node.alpha;
    }

    if (hasLegalMove) return finishNode(board, node, state);
    return state.inCheck ? pliesFromRoot(node) - mateValue : drawScore();
}

// Once there is a best move, a null window is the cheapest way to show that another is no better.
inline int Player::searchChild(const Board& child, const SearchNode& node, bool alphaRaised) {
    if (alphaRaised && settings[Setting::PvsEnabled]) {
        const int score = -search(child, node.child(node.alpha, node.alpha + 1));
        if (timeUp || score <= node.alpha || score >= node.beta) return score;
    }
    return -search(child, node.child(node.alpha, node.beta));
}

int Player::failHigh(const Board& board, const SearchNode& node, NodeState state) {
    ++statistics.failHigh;
    history.reward(state.bestMove, node.plies());
    state.bound = Bound::Lower;
    storeTransposition(board, node, state, node.beta);
    return node.beta;
}

// No move reached beta. If none raised alpha either, the table keeps the move that it had.
int Player::finishNode(const Board& board, const SearchNode& node, NodeState state) {
    if (state.bound == Bound::Exact) {
        history.reward(state.bestMove, node.plies());
    } else {
        ++statistics.failLow;
    }
    storeTransposition(board, node, state, node.alpha);
    return node.alpha;
}

// The plies that reductions have skipped count too.
int Player::pliesFromRoot(const SearchNode& node) const {
    return iterationDepth / onePly - node.plies();
}

// The same for both sides, and never mistaken for a mate.
int Player::drawScore() const {
    return std::clamp(settings[Setting::Contempt], 1 - mateThreshold, mateThreshold - 1);
}

} // namespace torva
