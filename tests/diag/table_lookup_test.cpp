#include "diag/diagnostics.h"
#include "search/transposition_table.h"
#include "support/matchers.h"

namespace torva {
namespace {

TEST(TableLookup, AnEntryWithoutAMoveSaysSo) {
    const Board board = Board::initialPosition();
    ASSERT_TRUE(transpositionTable.allocate(100));
    transpositionTable.store(TranspositionEntry{.key = board.zobristKey, .inCheck = true});
    EXPECT_THAT(outputOf([&] { printTableEntry(board, ""); }), EndsWith("Move: none\nCheck: 1\n"));
}

} // namespace
} // namespace torva
