/*
 * Checks that PGN text is read into game records and that logged games come back the same. The
 * fixture writes a text to a scratch file, loads it into its list of games and returns what was
 * printed, so a test can look at both the records and the complaints. A successful load replaces
 * the list, while a failed one leaves it alone. The last test also passes the log through the
 * external program pgn-extract and reads its copy.
 */
#include "pgn/reader.h"
#include "protocol/pgn_faults.h"
#include "support/chess.h"
#include "support/matchers.h"
#include "support/process.h"
#include "support/scratch_directory.h"
#include "util/text.h"

namespace torva {
namespace {

class Pgn : public testing::Test {
protected:
    // Fills games, and gives what the reader printed.
    std::string read(const std::string& text) {
        return outputOf([&] {
            FileProblem problem;
            EXPECT_TRUE(
                loadPgnFile(directory.write("in.pgn", text), games, problem, printPgnFault));
        });
    }

    ScratchDirectory directory;
    std::vector<GameRecord> games;
};

TEST_F(Pgn, EveryGameStartsFromTheDefaults) {
    // The 1-0 that closes the first game overrides its Result tag of 0-1. Broken tags are passed
    // over silently, an Elo that is not a number reads as 0, and nothing of the first game, such
    // as its Elo of 2400, reaches the second. The final 1. f4 has no result after it and makes no
    // game, hence the count of 3.
    EXPECT_EQ(read("[Event \"Open\"]\n[White \"A\"]\n[Black \"\"]\n[WhiteElo \"2400\"]\n"
                   "[ECO \"C20\"]\n[Result \"0-1\"]\n\n1. e4 e5\n2. Nf3 2... Nc6 1-0\n\n"
                   "[\n[Event]\n[Event \"\n[BlackElo \"x\"]\n1. d4 *\n"
                   "1. c4 0-1\n1. f4"),
              "");
    ASSERT_EQ(games.size(), 3);
    EXPECT_EQ(games[0].event, "Open");
    EXPECT_THAT(games[0].players, ElementsAre("A", ""));
    EXPECT_THAT(games[0].elo, ElementsAre(2400, 0));
    EXPECT_EQ(games[0].eco, "C20");
    EXPECT_EQ(games[0].moves, movesFrom("e4 e5 Nf3 Nc6"));
    EXPECT_EQ(games[0].result, "1-0");
    EXPECT_EQ(games[1].toPgn(), "[Event \"???\"]\n[White \"???\"]\n[Black \"???\"]\n"
                                "[Result \"*\"]\n[WhiteElo \"0\"]\n[BlackElo \"0\"]\n"
                                "[ECO \"???\"]\n\n1. d4 *\n\n");
    EXPECT_EQ(games[2].moves, movesFrom("c4"));
}

TEST_F(Pgn, ABadMoveEndsItsGameButNotTheFile) {
    // After Nf3 e6 the bishop on f1 prevents castling and the knight on f3 blocks f4. Comments,
    // numeric glyphs and a number joined to its move are not understood either. The rest of the
    // game is skipped, so d5 causes no second complaint, and its result becomes a draw instead of
    // the 1-0 in the text.
    for (const std::string word : {"O-O", "f4", "Kg1", "e4=Q", "e4!", "{comment}", "$1", "2.e4"}) {
        EXPECT_EQ(read("1. Nf3 e6 " + word + " d5 1-0\n1. d4 0-1\n"),
                  "ERROR: BAD MOVE: " + word + "\n");
        ASSERT_EQ(games.size(), 2);
        EXPECT_EQ(games[0].moves, movesFrom("Nf3 e6"));
        EXPECT_EQ(games[0].result, "1/2-1/2");
        EXPECT_EQ(games[1].result, "0-1");
    }
    // The length of 18 is given because the text holds a null character, at which a plain C string
    // would end. Control characters are printed as escapes, so that a file cannot send commands to
    // the terminal.
    EXPECT_EQ(read(std::string("1. e4\0\x1b[2J e5 1-0\n", 18)),
              "ERROR: BAD MOVE: e4\\x00\\x1b[2J\n");
}

TEST_F(Pgn, NoMovesAreReadFromABadOrUnplayableSetUp) {
    // The first set-up has no kings, the second names no side to move, and the third has a rank of
    // seven squares. The game is still recorded, but its moves are not tried, so Nf3 adds no
    // complaint.
    for (const std::string fen : {"8/8/8/8/8/8/4P3/8 w - - 0 1", "k7/8/8/8/8/8/8/K7 x - - 0 1",
                                  "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPP/RNBQKBNR w KQkq - 0 1"}) {
        EXPECT_EQ(read("[FEN \"" + fen + "\"]\n1. Nf3 1-0\n"), "ERROR: BAD FEN: " + fen + "\n");
        ASSERT_EQ(games.size(), 1);
        EXPECT_THAT(games[0].moves, ElementsAre());
    }
}

TEST_F(Pgn, AGameWithAStrangeResultStillEnds) {
    GameRecord game;
    game.result = "{aborted}";
    EXPECT_THAT(game.toPgn(), HasSubstr("[Result \"{aborted}\"]"));
    // The text written after the moves must be one that the reader takes for an end. Otherwise the
    // next game would run into this one and the count would be 1.
    EXPECT_EQ(read(game.toPgn() + "1. e4 1-0"), "");
    EXPECT_EQ(games.size(), 2);
}

TEST_F(Pgn, AGameThatNeverEndsStopsTheReading) {
    // Each round adds a line of 16 bytes until the total passes the limit. No single line is long,
    // so it is the length of the whole game that stops the reading.
    std::string moves;
    while (moves.size() <= longestLine) moves += "Nf3 Nf6 Ng1 Ng8\n";
    // Loads one game first, so that the failed load below has something to leave in place.
    read("1. e4 *");
    FileProblem problem;
    EXPECT_FALSE(loadPgnFile(directory.write("in.pgn", "1. d4 1-0\n" + moves + "d4 1-0\n"), games,
                             problem, {}));
    EXPECT_EQ(problem.text, directory.path("in.pgn") + " has a game longer than 1048576 bytes");
    // The games of the last load stay, rather than a part of this file's.
    ASSERT_EQ(games.size(), 1);
    EXPECT_EQ(games[0].moves, movesFrom("e4"));
}

TEST_F(Pgn, SteppingEndsAfterTheLastMoveAndCanStartAgain) {
    GameRecord game;
    game.moves = movesFrom("e4 e5");
    EXPECT_TRUE(game.nextMove());
    // The current move is the one about to be played: after one step it is the second move, at
    // index 1.
    EXPECT_EQ(game.currentMove(), game.moves[1]);
    EXPECT_TRUE(game.nextMove());
    EXPECT_FALSE(game.nextMove());
    EXPECT_EQ(game.position(), boardAfter("e4 e5"));
    game.reset();
    EXPECT_EQ(game.position(), Board::initialPosition());
}

std::vector<GameRecord> awkwardGames() {
    std::vector<GameRecord> games(20);
    RandomGenerator generator(4);
    for (GameRecord& game : games) {
        game.moves = randomGame(generator, 200);
        game.result = "*";
        // An unfinished game does not end in mate or stalemate.
        game.moves.pop_back();
    }
    // Quotes and a backslash have to be escaped inside a tag, and the other name is 300 characters
    // long.
    games[0].players = {R"(The "Rook" \)", std::string(300, 'n')};
    games[1].moves.clear();

    // White has no rooks, so of KQq just q is written back. The en-passant square means that a
    // pawn has just moved, so the count of 7 quiet plies comes back as 0.
    const Board setUp = boardFrom("r3k3/8/8/8/3pP3/8/8/4K3 b KQq e3 7 40");
    games[2].setStartPosition(setUp);
    games[2].moves = movesFrom("dxe3 Ke2 O-O-O", setUp);
    return games;
}

TEST_F(Pgn, WhatIsLoggedIsReadBackAsTheSameGames) {
    const auto written = awkwardGames();
    FileProblem problem;
    for (const GameRecord& game : written) {
        ASSERT_TRUE(game.appendToPgnFile(directory.path("log"), problem)) << problem.text;
    }
    EXPECT_THAT(directory.read("log"),
                HasSubstr("[SetUp \"1\"]\n[FEN \"r3k3/8/8/8/3pP3/8/8/4K3 b q e3 0 40\"]\n\n"
                          "40... dxe3 41. Ke2 O-O-O *\n\n"));

    EXPECT_EQ(read(directory.read("log")), "");
    ASSERT_EQ(games.size(), written.size());
    EXPECT_EQ(games[0].players, written[0].players);
    for (std::size_t i = 0; i < games.size(); ++i) EXPECT_EQ(games[i].toPgn(), written[i].toPgn());

    // The program has to be installed. It must print nothing about the log, and its copy is
    // compared by names and numbers of moves, not by its text.
    const auto extract = runCommand("pgn-extract -s -w 9999 -o copy log", directory.path());
    EXPECT_EQ(extract.output, "");
    EXPECT_EQ(read(directory.read("copy")), "");
    ASSERT_EQ(games.size(), written.size());
    EXPECT_EQ(games[0].players, written[0].players);
    for (std::size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(games[i].moves.size(), written[i].moves.size());
    }
}

} // namespace
} // namespace torva
