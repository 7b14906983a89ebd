/*
 * Tests the move generator and isLegal against known numbers, fixed lists and each other.
 * countLeaves walks the whole tree of legal moves and compares its size with the known count,
 * which finds a wrong move but does not name it. The smaller tests then pin down the order of
 * moves, castling and en passant. The positions in moveTrees serve twice, as roots of trees and as
 * boards for the legality test.
 */
#include "notation/coordinates.h"
#include "support/chess.h"
#include "support/matchers.h"
#include "util/text.h"

#include <algorithm>

namespace torva {
namespace {

// The depth must be at least 1, as the recursion stops only there or where no moves are left. The
// last ply is counted without being played, which saves most of the work. A game that ends earlier
// adds no leaves.
std::size_t countLeaves(const Board& board, int depth) {
    const MoveList moves = board.legalMoves();
    if (depth == 1) return moves.size();
    std::size_t leaves = 0;
    for (const Move move : moves) leaves += countLeaves(board.after(move), depth - 1);
    return leaves;
}

struct MoveTree {
    const char* fen;
    int depth;
    std::size_t leaves;
};

class MoveTreeLeaves : public testing::TestWithParam<MoveTree> {};

TEST_P(MoveTreeLeaves, MatchTheKnownCount) {
    const auto& [fen, depth, leaves] = GetParam();
    EXPECT_EQ(countLeaves(boardFrom(fen), depth), leaves) << fen;
}

// The larger trees are left out when TORVA_SANITIZED is defined, also for the legality test below.
const MoveTree moveTrees[]{
    {"4k3/1b6/8/8/8/7R/8/4K2R b K - 0 1", 4, 93809},
    {"R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1", 1, 218},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4085603},
#ifndef TORVA_SANITIZED
    {startFen, 5, 4865609},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6, 11030083},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 5, 15833292},
    {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4, 3894594},
#endif
};
INSTANTIATE_TEST_SUITE_P(Rules, MoveTreeLeaves, testing::ValuesIn(moveTrees));

std::string listed(const Board& board, const MoveList& moves) {
    std::vector<std::string> texts;
    for (const Move move : moves) texts.push_back(moveToCoordinate(move, board));
    return join(texts);
}

TEST(MoveGeneration, ListsMovesInAFixedOrder) {
    // White can promote on b8 or by capture on a8 and c8, castle, and take en passant on e6 with
    // either pawn.
    const Board board = boardFrom("r1n1k3/1P6/8/3PpP2/8/8/7P/4K2R w K e6 0 1");
    MoveList captures;
    MoveList quiet;
    board.generateCaptures(captures);
    board.generateQuietMoves(quiet);

    const std::string pawnCaptures = "b7a8n b7a8b b7a8r b7a8q b7c8n b7c8b b7c8r b7c8q f5e6 d5e6";
    EXPECT_EQ(listed(board, captures), pawnCaptures);
    // The pawn captures are expected in this list too, between the double step h2h4 and castling.
    EXPECT_EQ(listed(board, quiet), "h2h3 d5d6 f5f6 b7b8n b7b8b b7b8r b7b8q h2h4 " + pawnCaptures +
                                        " e1g1 e1d1 e1f1 e1d2 e1e2 e1f2 h1f1 h1g1");
}

// The FEN grants both rights, but the king stands on d1.
TEST(MoveGeneration, NoCastlingForAKingOffItsSquare) {
    for (const Move move : boardFrom("4k3/8/8/8/8/8/8/3K2RR w KQ -").legalMoves()) {
        EXPECT_FALSE(move.isCastling());
    }
}

TEST(MoveGeneration, EnPassantNeedsASquareThatFitsThePosition) {
    // The square may be the one passed over or, as d5 in the second case, the pawn's own. Nothing
    // is captured if the square fits the wrong side, a knight stands in the pawn's place, the
    // target is occupied, or the pawn is on the last rank.
    const std::pair<const char*, const char*> cases[]{
        {"k7/8/8/3pP3/8/8/8/K7 w - d6", "e5d6"}, {"k7/8/8/3pP3/8/8/8/K7 w - d5", "e5d6"},
        {"k7/8/8/8/3pP3/8/8/K7 b - e3", "d4e3"}, {"k7/8/8/8/3pP3/8/8/K7 w - d3", ""},
        {"k7/8/8/3nP3/8/8/8/K7 w - d6", ""},     {"k7/8/3N4/3pP3/8/8/8/K7 w - d6", ""},
        {"k2pP3/8/8/8/8/8/8/K7 w - d8", ""},
    };
    for (const auto& [fen, expected] : cases) {
        const Board board = boardFrom(fen);
        MoveList captures;
        board.generateCaptures(captures);
        EXPECT_EQ(listed(board, captures), expected) << fen;
    }
}

void expectLegalityTestAgreesWithGenerator(const Board& board) {
    std::size_t accepted = 0;
    const MoveList legal = board.legalMoves();
    for (Square from = 0; from <= Move::squareCodeCount; ++from) {
        for (Square to = 0; to <= Move::squareCodeCount; ++to) {
            for (const PieceKind promotion : allKinds) {
                // Queen is passed whatever piece stands on from, and the legal moves must be
                // recognised all the same.
                const Move move(from, to, Queen, promotion);
                if (!board.isLegal(move)) continue;
                ++accepted;
                EXPECT_TRUE(std::ranges::any_of(legal, [&](Move m) { return m.sameAs(move); }))
                    << move << " in " << board;
            }
        }
    }
    // Each accepted move was found in the list, so equal numbers show that no legal move was
    // refused.
    EXPECT_EQ(accepted, legal.size()) << board;
}

TEST(Legality, AcceptsExactlyTheWordsOfTheLegalMoves) {
    for (const MoveTree& tree : moveTrees)
        expectLegalityTestAgreesWithGenerator(boardFrom(tree.fen));
    // Leaves White the en passant capture e5d6.
    expectLegalityTestAgreesWithGenerator(boardAfter("e4 a6 e5 d5"));

    // Checks the position after each move of one random game as well, which reaches boards that
    // nobody picked by hand.
    RandomGenerator generator(2);
    Board board = Board::initialPosition();
    for (const Move move : randomGame(generator, 300)) {
        board.makeMove(move);
        expectLegalityTestAgreesWithGenerator(board);
    }
}

} // namespace
} // namespace torva
