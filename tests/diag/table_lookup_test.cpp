/*
 * Checks that a table entry stored with a key and a check flag, but no move, is printed with
 * "none" for its move.
 */
#include "diag/diagnostics.h"
#include "support/matchers.h"

namespace torva {
namespace {

TEST(TableLookup, AnEntryWithoutAMoveSaysSo) {
    const Board board = Board::initialPosition();
    TranspositionTable table;
    ASSERT_TRUE(table.allocate(100));
    table.store(TranspositionEntry{.key = board.zobristKey, .inCheck = true});
    EXPECT_THAT(outputOf([&] { printTableEntry(board, "", table); }),
                EndsWith("Move: none\nCheck: 1\n"));
}

} // namespace
} // namespace torva
