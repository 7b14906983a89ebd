/*
 * Pins down the board's hash keys and the rules that a Board keeps by itself. Random games compare
 * what makeMove updates step by step with what recompute builds afresh, and small positions cover
 * castling rights, checkmate and playability.
 */
#include "support/chess.h"
#include "support/matchers.h"

namespace torva {
namespace {

TEST(Keys, NeverChangeSinceBooksAreIndexedByThem) {
    EXPECT_EQ(pieceKeys[Pawn][White][0], 0x1DE5F96CCF3301BE);
    EXPECT_EQ(pieceKeys[Pawn][White][1], 0x84E3FA320836AB6E);
    EXPECT_EQ(pieceKeys[King][Black][63], 0x2B9113961D2A7A25);
    EXPECT_EQ(enPassantKey(noSquare), 0x58C785AB83D089B4);
    EXPECT_THAT(sideKeys, ElementsAre(0x07B9F025FBAF349A, 0x1CEAEC3D47C064E2));
    EXPECT_THAT(castlingKeys[White], ElementsAre(0x789EBA7DC0725F64, 0xB097BC77334BDAA0));
    EXPECT_THAT(castlingKeys[Black], ElementsAre(0xBD3B621FFA8F00CE, 0x96E6D5CF511F38F0));

    EXPECT_EQ(Board::initialPosition().zobristKey, 0xEF2196BFF7A50889);
    EXPECT_EQ(Board::initialPosition().pawnZobristKey, 0x009C21F11E0CB7A2);
    EXPECT_EQ(boardAfter("e4").zobristKey, 0x826BC62410B3EAE0);
    EXPECT_EQ(boardAfter("e4").pawnZobristKey, 0xB6DF7F346F50C16B);

    // With no pieces, the key is the XOR of enPassantKey(noSquare), the first side key and all
    // four castling keys above.
    Board empty;
    empty.recompute();
    EXPECT_EQ(empty.zobristKey, 0xBCAAC45420D600D4);
}

TEST(Board, MovesKeepEveryDerivedMemberAsRecomputeGivesIt) {
    RandomGenerator generator(1);
    for (int game = 0; game < 100; ++game) {
        Board board = Board::initialPosition();
        for (const Move move : randomGame(generator, 300)) {
            const int piecesBefore = popCount64(board.allPieces);
            const bool captured = board.makeMove(move);
            // The piece count also drops in an en passant capture, where the target square is
            // empty, and stays the same in a promotion without capture.
            ASSERT_EQ(captured, popCount64(board.allPieces) < piecesBefore);

            Board rebuilt = board;
            rebuilt.recompute();
            ASSERT_EQ(board, rebuilt);
        }
    }
}

TEST(Board, ARightOutlivesItsRookButNoOtherRookInheritsIt) {
    // The bishop takes the rook on h1, and the right stays set. When the rook from h3 retakes
    // there, the key must equal that of a position without rights, or this rook could castle.
    const Board captured = boardAfter("Bxh1", boardFrom("4k3/1b6/8/8/8/7R/8/4K2R b K - 0 1"));
    EXPECT_TRUE(captured.castlingRights[White][KingSide]);
    EXPECT_EQ(boardAfter("Rxh1", captured).zobristKey,
              boardFrom("4k3/8/8/8/8/8/8/4K2R b - - 0 2").zobristKey);
}

// In order: a mate, a check that g6 can block, a stalemate, and a mated Black king although White
// is to move.
TEST(Board, GameStatusNamesTheWinnerOfACheckmateOnly) {
    EXPECT_EQ(boardAfter("f3 e5 g4 Qh4").gameStatus(), Black);
    EXPECT_EQ(boardAfter("e4 f6 Qh5").gameStatus(), NoColour);
    EXPECT_EQ(boardFrom("8/8/8/8/8/1q6/2k5/K7 w - -").gameStatus(), NoColour);
    EXPECT_EQ(boardFrom("R5k1/5ppp/8/8/8/8/8/K7 w - -").gameStatus(), White);
}

TEST(Board, ImpossiblePositionsAreNotPlayable) {
    EXPECT_TRUE(boardFrom("4k3/8/8/8/8/8/8/K3R3 b - -").isPlayable());
    // In order: the side that is not to move stands in check, Black has no king, White has two, a
    // pawn stands on the last rank, one stands on the first, and the kings touch.
    for (const char* fen :
         {"4k3/8/8/8/8/8/8/K3R3 w - -", "8/8/8/8/8/8/8/K7 w - -", "k7/8/8/8/8/8/8/K6K w - -",
          "k6P/8/8/8/8/8/8/K7 w - -", "k7/8/8/8/8/8/8/K6p w - -", "8/8/8/8/8/8/8/Kk6 w - -"}) {
        EXPECT_FALSE(boardFrom(fen).isPlayable()) << fen;
    }
}

} // namespace
} // namespace torva
