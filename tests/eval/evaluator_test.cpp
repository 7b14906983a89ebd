/*
 * Checks the evaluation both as printed text and as plain scores. The fixture fills a set of
 * caches that the printed breakdown and the evaluator share within a test. Scores are given from
 * the side to move, so one position can read positive or negative. Tests that call the evaluator
 * more than once depend on the order of the calls, because earlier results stay in the cache.
 */
#include "diag/diagnostics.h"
#include "eval/evaluator.h"
#include "support/chess.h"
#include "support/matchers.h"

namespace torva {
namespace {

// Far above the scores tested here, so that no evaluation stops early for having passed beta.
constexpr int highBeta = 100'000;

class EvaluatorTest : public testing::Test {
protected:
    EvaluatorTest() {
        EXPECT_TRUE(caches.scores.allocate(500));
        EXPECT_TRUE(caches.pawns.allocate(500));
    }

    std::string breakdown(const char* fen) {
        return outputOf([&] { printEvaluation(boardFrom(fen), caches); });
    }

    EvalCaches caches;
    // Declared after the caches, because it is built from them.
    Evaluator evaluator{caches};
};

TEST_F(EvaluatorTest, TermsAreShownWholeButCountOnlyUpToTheirCaps) {
    // The terms shown, 44 and 60, add up to 104, but with White to move only 80 counts. With Black
    // to move the score is the full -104.
    EXPECT_EQ(breakdown("k7/8/3PPP2/8/8/8/8/K7 w - -"),
              "*** In Order of Importance ***\n\n"
              "-Positional Score: 80\n"
              "\tCastle Score: 0\n"
              "\tPiece Table (Piece Placement Assessment): 44\n"
              "\tQueen: 0\n"
              "\tPawn Score: 60\n"
              "\tKing Safety: 0\n"
              "\tTropism: 0\n"
              "\tMobility: 0\n");
    EXPECT_THAT(breakdown("k7/8/3PPP2/8/8/8/8/K7 b - -"), HasSubstr("Positional Score: -104\n"));
}

TEST_F(EvaluatorTest, EachTermRewardsWhatItShould) {
    const std::pair<const char*, const char*> cases[]{
        {"k7/8/8/8/8/P7/P7/K7 w - -", "Pawn Score: 14\n"},    // Passed, isolated and doubled.
        {"k7/8/8/3pP3/8/8/8/K7 w - -", "Pawn Score: 0\n"},    // Level pawns are both passed.
        {"k7/8/5p2/3PP3/8/8/8/K7 w - -", "Pawn Score: 28\n"}, // Only d5 is passed.
        {"R7/8/8/7k/8/8/8/1K6 w - -", "Mobility: 20\n"},      // A rook on the far rank.
        {"8/R7/8/7k/8/8/8/1K6 w - -", "Mobility: 14\n"},
        {"1k6/8/8/7K/8/8/r7/8 b - -", "Mobility: 20\n"},
        {"1Q6/8/8/7k/8/8/2K5/Q7 w - -", "Tropism: 0\n\tMobility: 21\n"}, // The lower queen only.
        {"r3k3/8/8/8/8/8/8/R3K2R w KQq -", "Castle Score: 5\n"},
    };
    for (const auto& [fen, line] : cases) EXPECT_THAT(breakdown(fen), HasSubstr(line)) << fen;
}

TEST_F(EvaluatorTest, TheCacheTellsApartWhatTheKeyDoesNot) {
    Board board = boardFrom("k7/8/4P3/8/8/8/8/K7 w - - 0 18");
    EXPECT_EQ(evaluator.evaluate(board, highBeta), 128);
    EXPECT_EQ(evaluator.evaluate(board, highBeta), 128);
    EXPECT_EQ(evaluator.counters.evalCacheHits, 1);

    // Both fields are set straight on the board. A stale cache entry would give 128 or 143 again.
    board.castled[White] = true;
    EXPECT_EQ(evaluator.evaluate(board, highBeta), 143);
    board.moveNumber = 19;
    EXPECT_EQ(evaluator.evaluate(board, highBeta), 100);
}

TEST_F(EvaluatorTest, LazyEvaluationStopsAtTheMaterialFromTheMarginOn) {
    evaluator.lazyEval = true;
    evaluator.lazyWindow = 2;
    const Board board = boardFrom("k7/8/3PP3/8/8/8/8/K7 w - -");
    // The material, 200, leads a beta of 0 by exactly 200, which is enough to stop. Against 1 the
    // lead is 199, so the full 272 is worked out.
    EXPECT_EQ(evaluator.evaluate(board, 0), 200);
    EXPECT_EQ(evaluator.evaluate(board, 1), 272);
}

} // namespace
} // namespace torva
