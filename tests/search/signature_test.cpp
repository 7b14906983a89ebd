/*
 * Searches a list of recorded positions depth by depth and compares score, node count and best
 * move with the record.
 */
#include "notation/coordinates.h"
#include "support/chess.h"
#include "support/matchers.h"
#include "support/signature.h"

namespace torva {
namespace {

#ifdef TORVA_SANITIZED
// Sanitized builds are slow, so they stop at the first iteration with more nodes than this.
constexpr std::uint64_t nodeBudget = 40'000;
#else
constexpr std::uint64_t nodeBudget = UINT64_MAX;
#endif

class Signature : public testing::TestWithParam<SignaturePosition> {};

// Any change to the evaluation, the move order or the pruning shows here.
TEST_P(Signature, EveryIterationHasItsScoreNodesAndMove) {
    const Board board = boardFrom(GetParam().fen);
    SharedTables tables;
    const auto player = freshPlayer(tables);
    for (const auto& [depth, score, nodes, bestMove] : GetParam().iterations) {
        if (nodes > nodeBudget) break;
        SCOPED_TRACE(GetParam().fen + " at depth " + std::to_string(depth));
        // Emptied for each depth, so that a node count does not depend on the iterations before
        // it.
        tables.clear();
        const SearchResult result = searchToDepth(*player, board, depth);
        ASSERT_EQ(result.score, score);
        ASSERT_EQ(player->progress().nodes, nodes);
        ASSERT_EQ(moveToCoordinate(result.move, board), bestMove);
    }
}

INSTANTIATE_TEST_SUITE_P(Search, Signature, testing::ValuesIn(loadSignature()));

} // namespace
} // namespace torva
