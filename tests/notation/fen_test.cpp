/*
 * Checks how boards are read from FEN text and written back, either in the engine's own form or in
 * the standard one. Reading is lenient about spacing and order but strict about what makes a
 * board, and a refused text must leave the board as it was.
 */
#include "notation/fen.h"
#include "support/chess.h"
#include "support/matchers.h"

namespace torva {
namespace {

TEST(Fen, IsReadLenientlyAndWrittenInTheEnginesDialect) {
    // The fifth field is written as twice the move number, whatever was read: move 7 gives 14. The
    // en passant square becomes that of the pawn itself, so e3 turns into e4. A placement may do
    // without slashes as long as it fills 64 squares, and a right without its rook on the corner
    // is dropped.
    const std::pair<const char*, const char*> cases[]{
        {"k7/8/8/8/4P3/8/8/K7 b - e3 0 7", "k7/8/8/8/4P3/8/8/K7 b - e4 14 7"},
        {"k7/8/8/4p3/8/8/8/K7 w - e5 12 6", "k7/8/8/4p3/8/8/8/K7 w - e5 12 6"},
        {"  r3k38888884K2R  b  qK-q  -", "r3k3/8/8/8/8/8/8/4K2R b Kq - 2 1"},
        {"r3k2r/8/8/8/8/8/8/1R2K2R w KQkq - 0 1", "r3k2r/8/8/8/8/8/8/1R2K2R w Kkq - 2 1"},
        {"4k3/8/8/8/8/8/8/4K2R w k - 0 1", "4k3/8/8/8/8/8/8/4K2R w - - 2 1"},
        {"8/8/8/8/8/8/8/8 w - - x -3 more", "8/8/8/8/8/8/8/8 w - - -6 -3"},
        {"8/8/8/8/8/8/8/8 w - - 0 9999999999", "8/8/8/8/8/8/8/8 w - - 2000000000 1000000000"},
    };
    for (const auto& [read, written] : cases) EXPECT_EQ(boardFrom(read).toFen(), written);

    // Nor is a right written whose rook has been taken in play.
    EXPECT_EQ(boardAfter("Bxh1", boardFrom("4k3/8/8/8/8/8/6bR/4K2R b K - 0 1")).toFen(),
              "4k3/8/8/8/8/8/7R/4K2b w - - 4 2");
}

TEST(Fen, ARefusedTextLeavesTheBoardAlone) {
    for (const char* fen :
         {"", "8/8/8/8/8/8/8/8 w -", "8/8/8/8/8/8/8/8 w - - 0", "8/8/8/8/8/8/8/8 w KQX -",
          "8/8/8/8/8/8/8/8 w - e", "8/8/8/8/8/8/8/8 w - i3", "9k w - -", "88888888k w - -",
          "kk69k w - -", "8/8/8/8/8/8/8/8 x - -", "8/8/8/8/8/8/8/8 W - -"}) {
        Board board = Board::initialPosition();
        EXPECT_FALSE(board.setFromFen(fen)) << fen;
        EXPECT_EQ(board, Board::initialPosition());
    }
}

TEST(Fen, ARankOfTheWrongLengthIsRefused) {
    // Once slashes are used, each of the eight ranks must fill eight squares; a correct total is
    // not enough.
    for (const char* placement : {
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPP/RNBQKBNR",
             "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
             "rnbqkbnr/pppppppp/8/54/8/8/PPPPPPPP/RNBQKBNR",
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN",
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP",
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/",
             "rnbqkbnr//pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
             "/rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
         }) {
        EXPECT_FALSE(Board().setFromFen(std::string(placement) + " w KQkq - 0 1")) << placement;
    }
}

TEST(Fen, TheStandardFormClaimsOnlyWhatThePositionAllows) {
    // White's king on d1 rules out K and Q, and Black has no rook on h8, so only q is left. The en
    // passant square goes from the pawn on d5 to d6, the square behind it.
    EXPECT_EQ(toStandardFen(boardFrom("r3k3/8/8/3pP3/8/8/8/3K3R w KQkq d5 0 9"), 9),
              "r3k3/8/8/3pP3/8/8/8/3K3R w q d6 0 9");
}

TEST(Diagram, ShowsTheRanksFromTheTopAndTheFen) {
    EXPECT_EQ(boardAfter("e4").toDiagram(),
              "r|n|b|q|k|b|n|r|8\n"
              "p|p|p|p|p|p|p|p|7\n"
              "_|_|_|_|_|_|_|_|6\n"
              "_|_|_|_|_|_|_|_|5\n"
              "_|_|_|_|P|_|_|_|4\n"
              "_|_|_|_|_|_|_|_|3\n"
              "P|P|P|P|_|P|P|P|2\n"
              "R|N|B|Q|K|B|N|R|1\n"
              "a|b|c|d|e|f|g|h|\n"
              "FEN: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e4 0 0\n");
}

} // namespace
} // namespace torva
