// How the search uses the transposition table.

#include "search/player.h"

#include <cstdlib>

namespace torva {
namespace {

// Internal iterative deepening searches this much shallower, if that leaves anything.
constexpr int iidReduction = 2 * onePly;

// The search counts mates from the root. The table counts them from the stored position, which
// another search may meet at another ply.
int mateNearerBy(int score, int plies) {
    if (score >= mateThreshold) return score + plies;
    if (score <= -mateThreshold) return score - plies;
    return score;
}

} // namespace

// If the table has no move to try first, a shallower search of the same node leaves one there.
Player::TableProbe Player::probeTransposition(const Board& board, const SearchNode& node) {
    const TableProbe probe = lookUpTransposition(board, node);
    if (probe.decided || probe.move || !node.iidAllowed || node.depth <= iidReduction) return probe;

    SearchNode shallower = node;
    shallower.depth -= iidReduction;
    shallower.nullAllowed = false;
    shallower.iidAllowed = false;
    search(board, shallower);
    return lookUpTransposition(board, node);
}

Player::TableProbe Player::lookUpTransposition(const Board& board, const SearchNode& node) {
    const auto entry = storedEntry(board);
    if (!entry) return {.inCheck = board.inCheck()};
    ++statistics.ttHits;

    // The root is always searched, since it must come up with a move.
    if (!node.root && entry->depth >= node.depth) {
        const int score = mateNearerBy(entry->score, -pliesFromRoot(node));
        const auto decided = [](int value) { return TableProbe{.score = value, .decided = true}; };
        if (entry->bound == Bound::Exact) return decided(score);
        if (entry->bound == Bound::Upper && score < node.alpha) return decided(node.alpha);
        if (entry->bound == Bound::Lower && score > node.beta) return decided(node.beta);
    }
    if (entry->move) ++statistics.ttMov;
    return {.move = entry->move, .inCheck = entry->inCheck};
}

void Player::storeTransposition(const Board& board, const SearchNode& node, const NodeState& state,
                                int score) {
    // The bound of a full window says nothing about the position.
    if (std::abs(score) >= mateValue) return;

    const TranspositionEntry entry{.key = board.zobristKey,
                                   .move = state.bestMove,
                                   .score = mateNearerBy(score, pliesFromRoot(node)),
                                   .depth = static_cast<std::int8_t>(node.depth),
                                   .bound = state.bound,
                                   .inCheck = state.inCheck,
                                   .root = node.root};
    if (settings[Setting::TranspositionEnabled]) {
        if (sharedTables.transpositions.store(entry)) ++statistics.ttRep;
    } else if (node.root && !abandoned) {
        DisplayManager::printFailedRootInsertion(
            sharedTables.transpositions.occupant(entry.key).depth, entry.depth);
    }
}

// The first move, followed by the stored moves for as long as they are legal and the game goes on.
PrincipalVariation Player::readPrincipalVariation(Board board, Move first) const {
    PrincipalVariation variation;
    LineOfPlay line(drawRules, board);
    for (Move move = first; variation.moves.size() < maxPlies && board.isLegal(move);) {
        variation.moves.push_back(move);
        const Board before = board;
        board.makeMove(move);
        if (line.drawnAfter(before, move, board)) break;
        const auto entry = sharedTables.transpositions.find(board.zobristKey);
        move = entry ? entry->move : noMove;
    }
    return variation;
}

} // namespace torva
