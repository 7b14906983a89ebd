/*
 * Checks the conversion between moves and their two text forms, SAN and coordinates such as e2e4.
 * Tables of positions, texts and expected moves pin down single cases: what is written, what is
 * read, what is refused as malformed, and what is read but then fails the legality test. Random
 * games then take each legal move of each position through both forms and back, and compare the
 * board after each played move with the one read from its FEN.
 */
#include "notation/coordinates.h"
#include "notation/san.h"
#include "support/chess.h"
#include "support/matchers.h"

namespace torva {
namespace {

constexpr const char* twoKnights = "4k3/8/8/8/8/2N5/8/4K1N1 w - -";
// The bishop on b4 pins the knight on c3 to the king on e1, so just the knight on g1 can legally
// reach e2 and the written move needs no file letter.
constexpr const char* pinnedKnight = "4k3/8/8/8/1b6/2N5/8/4K1N1 w - -";
constexpr const char* threeKnights = "4k3/8/8/2N5/8/2N3N1/8/4K3 w - -";
constexpr const char* twoRooks = "4k3/8/8/R7/8/8/8/R3K3 w - -";
constexpr const char* fourQueens = "7k/8/2Q1Q3/8/2Q1Q3/8/8/K7 w - -";
constexpr const char* promotion = "3r4/4Pk2/8/8/8/8/8/4K3 w - -";
// Castling long puts the rook on d1, where it checks the king on d8 along the open file, while
// castling short gives no check. Hence the plus sign on one of the two expected texts.
constexpr const char* castling = "r2k4/8/8/8/8/8/8/R3K2R w KQ -";

// In the reading test an empty coordinates field stands for text that must resolve to no move.
struct MoveText {
    const char* fen;
    const char* san;
    const char* coordinates;
};

TEST(San, WritesTheShortestTextThatNamesTheMove) {
    const MoveText cases[]{
        {startFen, "e4", "e2e4"},
        {twoKnights, "Nge2", "g1e2"},
        {pinnedKnight, "Ne2", "g1e2"},
        {twoRooks, "R5a3", "a5a3"},
        {threeKnights, "Ng3e4", "g3e4"},
        {promotion, "exd8=N+", "e7d8n"},
        {castling, "O-O", "e1g1"},
        {castling, "O-O-O+", "e1c1"},
        {castling, "Rxa8+", "a1a8"},
        {"k7/8/8/3pP3/8/8/8/K7 w - d6", "exd6", "e5d6"},
        {"6k1/5ppp/8/8/8/8/8/K3Q3 w - -", "Qe8#", "e1e8"},
    };
    for (const auto& [fen, san, coordinates] : cases) {
        const Board board = boardFrom(fen);
        EXPECT_EQ(moveToSan(moveFrom(coordinates, board), board), san);
    }
}

TEST(San, ReadsAnyTextThatSinglesOutAPiece) {
    // A mark that is not true of the move does no harm: N5xe4 takes nothing and Nf3+ gives no
    // check, yet both are read. Nce4 fails because two knights stand on the c-file, and N3e4
    // because two stand on the third rank.
    const MoveText cases[]{
        {twoKnights, "Nce2", "c3e2"},    {twoKnights, "Ne2", ""},
        {pinnedKnight, "Nce2", "g1e2"},  {twoRooks, "R1a3", "a1a3"},
        {twoRooks, "Raa3", ""},          {threeKnights, "Nge4", "g3e4"},
        {threeKnights, "N5xe4", "c5e4"}, {threeKnights, "Nc3-e4", "c3e4"},
        {threeKnights, "Nce4", ""},      {threeKnights, "N3e4", ""},
        {fourQueens, "Qe6d5", "e6d5"},   {fourQueens, "Qd5", ""},
        {startFen, "Nf3+", "g1f3"},      {promotion, "e8=q", ""},
    };
    for (const auto& [fen, san, coordinates] : cases) {
        const Board board = boardFrom(fen);
        const Move move = resolveSan(san, board);
        EXPECT_EQ(move ? moveToCoordinate(move, board) : "", coordinates) << san;
    }
}

TEST(MoveText, MalformedTextIsNoMove) {
    const Board board = Board::initialPosition();
    for (const char* text :
         {"", "+", "e", "=Q", "Pe4", "zz", "Nf3!", "Nf3++", "0-0", "Ka9", "nf3"}) {
        EXPECT_EQ(resolveSan(text, board), noMove) << text;
    }
    for (const char* text : {"", "e2", "e2e", "i2i4", "e2e9", "E2E4", "e2e4x", "e7e8Q", "e7e8k"}) {
        EXPECT_EQ(parseCoordinateMove(text, board), noMove) << text;
    }
}

TEST(MoveText, ReadableButIllegalMovesFailTheLegalityTest) {
    // Each text has a readable shape, so the parser gives a move and isLegal has to turn it down:
    // a promotion letter on a pawn's double step or on castling, a promotion without a piece, and
    // Black's castling with White to move. Parsing alone therefore does not make a move playable.
    const std::pair<const char*, const char*> cases[]{
        {startFen, "e2e4q"},
        {promotion, "e7e8"},
        {castling, "e1g1q"},
        {"4k2r/8/8/8/8/8/8/4K2R w Kk -", "e8g8"},
    };
    for (const auto& [fen, text] : cases) {
        const Board board = boardFrom(fen);
        const Move move = parseCoordinateMove(text, board);
        EXPECT_TRUE(move) << text;
        EXPECT_FALSE(board.isLegal(move)) << text;
    }
}

TEST(MoveText, AQueenReadFromTextHasHerOwnPieceCode) {
    const Board board = boardAfter("e4 e5");
    EXPECT_EQ(resolveSan("Qh5", board).word(), 0x00042703);
    EXPECT_EQ(parseCoordinateMove("d1h5", board).word(), 0x00042703);
}

TEST(MoveText, EveryMoveAndPositionOfRandomGamesSurvivesTheRoundTrip) {
    RandomGenerator generator(3);
    for (int game = 0; game < 30; ++game) {
        Board board = Board::initialPosition();
        for (const Move played : randomGame(generator, 300)) {
            for (const Move move : board.legalMoves()) {
                ASSERT_TRUE(resolveSan(moveToSan(move, board), board).sameAs(move)) << board;
                ASSERT_TRUE(parseCoordinateMove(moveToCoordinate(move, board), board).sameAs(move));
            }
            board.makeMove(played);
            board.castled = {}; // FEN has no field for it.
            // A right whose rook has been taken on its corner stays in the board, but not in FEN.
            Board readBack = board;
            for (const Colour colour : allColours) {
                for (const Wing wing : allWings) {
                    // The usable rights go into a copy, so that the game itself continues on its
                    // own board.
                    readBack.castlingRights[colour][wing] =
                        board.hasUsableCastlingRight(colour, wing);
                }
            }
            // The rights were changed by hand, so what the board derives from them must be worked
            // out again before the comparison.
            readBack.recompute();
            ASSERT_EQ(boardFrom(board.toFen()), readBack);
        }
    }
}

} // namespace
} // namespace torva
