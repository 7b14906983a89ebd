/*
 * Starts an engine process for each test, sends it UCI lines and compares the text that comes
 * back. Reading consumes the output, so a test first reads through a marker to reach a known point
 * of the search and then checks what follows it. Asking returns what the engine has to say at once
 * and does not wait for the end of a search, which is how the tests show that an answer is being
 * held back. Settings, clocks and the position last from one command to the next within an engine,
 * so the order of the lines in a test matters.
 */
#include "support/engine_process.h"
#include "support/matchers.h"
#include "util/text.h"

#include <algorithm>

namespace torva {
namespace {

// At depth 1, which is what a "go" without time reaches, the pawn takes the queen.
const std::string hangingQueen = "position fen 4k3/8/8/3q4/4P3/8/7P/4K3 w - - 0 1";
// Four characters without a promotion letter. The answer 0000, given when there is no move, does
// not match.
const std::string anyMove = "[a-h][1-8][a-h][1-8]";

// The milliseconds of each info line that gives them, in the order written.
std::vector<int> infoTimes(const std::string& output) {
    std::vector<int> times;
    for (const std::string& line : tokenize(output, "\n")) {
        const auto words = tokenize(line);
        const auto time = std::ranges::find(words, "time");
        // Lines without a time, such as "info depth 0 score mate 0", add nothing, and one that
        // ends at the word "time" is skipped instead of being read past its end.
        if (line.starts_with("info ") && time != words.end() && time + 1 != words.end())
            times.push_back(parseDecimal(*(time + 1)));
    }
    return times;
}

TEST(Uci, AnnouncesItselfAndItsOptions) {
    // Hash is set to 2 first, yet the list must still show its default of 4. The raw string begins
    // with a line break, so the reply has to open with an empty line.
    EXPECT_EQ(UciEngine().ask("setoption name Hash value 2\nuci"), R"(
id name Torvahollen v1.6
id author Quorrendale
option name Clear Hash type button
option name Ponder type check default false
option name OwnBook type check default true
option name BookFile type string default torva.book
option name NullMove type check default true
option name NullDepth type string default 2
option name Hash type spin default 4 min 1 max 1024
option name PawnTranspositionTableSize type spin default 2 min 1 max 64
option name EvaluationCacheSize type spin default 1 min 1 max 64
option name IterativeDeepeningStart type spin default 1 min 1 max 10
option name Contempt type string default 0
option name LazyEvaluation type check default true
option name LazyEvaluationSelectivity type spin default 3 min 1 max 9
option name AspirationEnabled type check default true
option name AspirationWindow type spin default 50 min 1 max 900
option name ExtendedFutilityWindow type spin default 500 min 1 max 900
option name Razor type spin default 900 min 1 max 2000
debug on
uciok
)");
}

TEST(Uci, ATimedSearchAnswersByItself) {
    UciEngine engine("SHOWTHINKING=true");
    engine.send("position fen 6k1/5ppp/8/8/8/8/8/K3R3 w - - 0 1\ngo wtime 30000 btime 30000");
    EXPECT_THAT(engine.readThrough("bestmove e1e8\n"),
                ContainsRegex("info depth 2 score mate 1 time [0-9]+ nodes [0-9]+ pv e1e8 \n"));
    // A negative time and a btime without a value must neither hang the search nor keep it from
    // taking the queen.
    EXPECT_EQ(engine.bestMove(hangingQueen + "\ngo wtime -500 btime"), "e4d5");
    EXPECT_EQ(engine.bestMove("position fen k7/2Q5/8/8/8/8/8/K7 b - -\ngo"), "0000");
}

TEST(Uci, APositionWithoutAMoveIsAnsweredInOneLine) {
    UciEngine engine("SHOWTHINKING=true");
    const std::pair<const char*, const char*> cases[]{
        {"k7/2Q5/8/8/8/8/8/K7 b - -", "cp 0"},    // Stalemate.
        {"k7/1Q6/1K6/8/8/8/8/8 b - -", "mate 0"}, // Checkmate.
    };
    for (const auto& [fen, score] : cases) {
        engine.send("position fen " + std::string(fen) + "\ngo");
        EXPECT_EQ(engine.readThrough("bestmove 0000\n"),
                  "info depth 0 score " + std::string(score) + "\nbestmove 0000\n");
    }
    // The board is still the checkmate of the last case. The info line comes at once, but even
    // without a move to search for, an infinite search has to hold its bestmove until the stop.
    engine.send("go infinite");
    EXPECT_EQ(engine.readThrough("\n"), "info depth 0 score mate 0\n");
    EXPECT_EQ(engine.ask(""), "");
    EXPECT_EQ(engine.bestMove("stop"), "0000");
}

TEST(Uci, EachColourKeepsItsOwnClock) {
    UciEngine engine("SHOWTHINKING=true");
    // This go sets both clocks, and the next one leaves btime out with Black to move. Black's
    // 200000 ms must survive: a fiftieth is 4000, and half of that 2000. White's clock would give
    // 30000 instead.
    engine.send("go ponder wtime 3000000 btime 200000");
    engine.bestMove("stop");
    // Black still has 200 seconds against 3000, and gets a fiftieth of them, halved by the hit.
    engine.send("position startpos moves e2e4\ngo ponder wtime 3000000\nponderhit");
    engine.readThrough("STATUS: ALLOCATED: ");
    EXPECT_EQ(engine.readThrough("\n"), "2000 MS\n");
    engine.bestMove("stop");
}

TEST(Uci, AnUntimedSearchAnswersOnlyWhenItIsReleased) {
    UciEngine engine("SHOWTHINKING=true");
    for (const std::string release : {"stop", "ponderhit"}) {
        engine.send("position fen 7k/8/8/8/8/8/8/K7 w - -\ngo ponder");
        // Two bare kings are searched to depth 29 quickly. Even that far on, nothing may be
        // answered before the release, and without a clock a ponderhit releases the search just as
        // a stop does.
        engine.readThrough("info depth 29");
        EXPECT_THAT(engine.ask(""), Not(HasSubstr("bestmove")));
        EXPECT_THAT(engine.bestMove(release), MatchesRegex(anyMove));
    }
    // With no search left to end, another stop brings an empty line and no second bestmove.
    EXPECT_EQ(engine.ask("stop"), "\n");
}

TEST(Uci, APonderHitGivesHalfTheAllocation) {
    UciEngine engine("SHOWTHINKING=true PONDER=true");
    // Black is to move, so btime counts: a fiftieth of 6000000 ms is 120000, and half of that is
    // the 60000 expected below.
    engine.send("position startpos moves e2e4\ngo ponder wtime 12000000 btime 6000000");
    engine.readThrough("info depth 4");
    EXPECT_THAT(engine.ask("ponderhit"), HasSubstr("\nSTATUS: ALLOCATED: 60000 MS\n"));
    EXPECT_THAT(engine.bestMove("stop"), MatchesRegex(anyMove + " ponder " + anyMove));

    // With Ponder off the answer is the bare move, without the expected reply behind it. The short
    // clock lets the search end by itself after the hit, with no stop sent.
    engine.ask("setoption name Ponder value false\ngo ponder wtime 2000 btime 2000");
    EXPECT_THAT(engine.bestMove("ponderhit"), MatchesRegex(anyMove));
}

// The hit restarts the time limit alone: the time shown goes on from "go", as the nodes do.
TEST(Uci, APonderHitKeepsTheTimeThatTheSearchShows) {
    UciEngine engine("SHOWTHINKING=true PONDER=true");
    engine.send("position startpos moves e2e4\ngo ponder wtime 12000000 btime 6000000");
    // Long enough that a time counted again from the hit would show less at the stop.
    std::string pondered;
    // Reads whole lines until the last time shown is at least 100 ms. The test for an empty list
    // has to come first, since back() needs an element.
    while (infoTimes(pondered).empty() || infoTimes(pondered).back() < 100)
        pondered += engine.readThrough("\n");
    // Both lines go out together, so a clock that began again at the hit would show a time near
    // zero, below the 100 ms already seen.
    engine.send("ponderhit\nstop");
    const std::string afterHit = engine.readThrough("bestmove ");
    // Without a time from after the hit, the check of the order below would pass and prove
    // nothing.
    ASSERT_FALSE(infoTimes(afterHit).empty()) << afterHit;

    std::vector<int> times = infoTimes(pondered);
    std::ranges::copy(infoTimes(afterHit), std::back_inserter(times));
    EXPECT_TRUE(std::ranges::is_sorted(times)) << pondered << afterHit;
}

TEST(Uci, EveryGoGetsExactlyOneBestMove) {
    UciEngine engine;
    std::string commands;
    for (const std::string ender :
         {"stop", "stop\nstop", "position startpos", "uci", "", "setoption name Clear Hash",
          "setoption name Hash value 1", "setoption name BookFile value torva.book"}) {
        // All commands go out in one piece, so many arrive when a search has hardly begun. An
        // empty line does not end a search, so there the next go has to end the one before it and
        // still get its answer. Eight enders of ten rounds make the 80.
        for (int round = 0; round < 10; ++round) commands += "go infinite\n" + ender + "\n";
    }
    EXPECT_EQ(occurrences(engine.ask(commands), "bestmove "), 80);
}

TEST(Uci, LimitsThatItCannotKeepAreSaidSo) {
    UciEngine engine;
    engine.send("go depth 6 movetime 5000 nodes");
    // The text is compared from its first character: the two refusals come before anything else,
    // and the search is still answered.
    EXPECT_EQ(engine.readThrough("bestmove"), "UCICONTROLLER: Operation Not Supported\n"
                                              "UCICONTROLLER: Operation Not Supported\nbestmove");
}

TEST(Uci, ABadPositionOrMoveLeavesASoundBoard) {
    UciEngine engine;
    for (const std::string move : {"e4e6", "e4e5q", "e8g8", "e2e9", "0000"}) {
        // Two good moves stand before the bad one and a legal king move behind it. An engine that
        // skipped the bad move and played on would have Black to move, and could not answer e4d5.
        EXPECT_EQ(engine.ask(hangingQueen + " moves h2h3 e8e7 " + move + " e1f1"),
                  "UCICONTROLLER: Illegal Move List\n");
        EXPECT_EQ(engine.bestMove("go"), "e4d5");
    }
    // In turn: no board at all, too few ranks, no black king, an unknown side to move, and a rank
    // of seven files. Moves behind a bad FEN must not be played either.
    for (const std::string fen :
         {"", "k7/8 w", "8/8/8/8/8/8/8/K7 w - - moves a1a2", "k7/8/8/8/8/8/8/K7 x - - 0 1",
          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPP/RNBQKBNR w KQkq - 0 1 moves e2e4"}) {
        EXPECT_EQ(engine.ask("position fen " + fen), "UCICONTROLLER: Invalid FEN string\n");
    }
    EXPECT_EQ(engine.ask("position\nposition other moves e1f1"), "");
    // None of the refused or ignored positions has replaced the board, so the queen still hangs.
    // If e1f1 had been played, Black would be to move.
    EXPECT_EQ(engine.bestMove("go"), "e4d5");
    // Black can take on e3 only en passant, so the square must have been read from the FEN.
    EXPECT_EQ(engine.bestMove("position fen 7k/8/8/8/3pP3/8/8/K7 b - e3 0 1\ngo"), "d4e3");
}

TEST(Uci, OnlyTheLastPositionCommandCountsForRepetitions) {
    UciEngine engine("SHOWTHINKING=true");
    const std::string game =
        "position fen 1n2k3/8/8/8/8/8/Q7/4K1N1 w - - 0 40 moves g1f3 b8c6 f3g1";
    // The longer list has reached the starting position twice, and c6b8 would bring it a third
    // time. That is a draw, which a contempt of 25 scores as -25.
    engine.send("setoption name Contempt value 25\n" + game + " c6b8 g1f3 b8c6 f3g1\ngo");
    EXPECT_THAT(engine.readThrough("bestmove c6b8"), HasSubstr("score cp -25 "));
    // One list alone holds the starting position once, and c6b8 makes it twice. If the two lists
    // were added together, it would be the third time and the draw score would appear again.
    engine.send(game + "\n" + game + "\ngo");
    EXPECT_THAT(engine.readThrough("bestmove"), Not(HasSubstr("score cp -25 ")));
}

TEST(Uci, SearchOptionsChangeTheSearch) {
    UciEngine engine("SHOWTHINKING=true");
    // Clears the table before each search, since entries left by the last one would change the
    // node count by themselves. The options are not reset, so each call builds on those before it.
    const auto nodesAfter = [&](const std::string& option) {
        // White has no pawns, so material often stands a pawn above beta, where lazy evaluation
        // acts.
        engine.send("setoption name " + option +
                    "\nsetoption name Clear Hash\n"
                    "position fen rnbqkbnr/pppppppp/8/8/8/8/8/RNBQKBNR w KQkq - 0 1\ngo infinite");
        engine.readThrough("info depth 6 ");
        std::string nodes = engine.readAfter(" nodes ");
        engine.bestMove("stop");
        return nodes;
    };
    std::string nodes = nodesAfter("Razor value 5");
    // A missing value, a name in the wrong case and a window that does not matter here must leave
    // the count exactly as it was.
    for (const char* idle :
         {"Hash", "NullMove value", "nullmove value false", "ExtendedFutilityWindow value 1"}) {
        EXPECT_EQ(nodesAfter(idle), nodes) << idle;
    }
    // The order matters: the selectivity, the aspiration window and the null depth are changed
    // while their features are still on, as afterwards they could make no difference.
    for (const char* option :
         {"LazyEvaluationSelectivity value 1", "LazyEvaluation value false",
          "AspirationWindow value 1", "AspirationEnabled value false", "NullDepth value 1",
          "NullMove value false", "IterativeDeepeningStart value 4"}) {
        // The new search runs before the exchange, so each count is compared with the one just
        // before it and not with the first.
        const std::string before = std::exchange(nodes, nodesAfter(option));
        EXPECT_NE(nodes, before) << option;
    }
}

TEST(Uci, ASpinValueIsHeldToTheAnnouncedRange) {
    UciEngine engine("SHOWTHINKING=true");
    engine.send("setoption name IterativeDeepeningStart value 12\ngo infinite");
    // The first iteration shown is the starting depth, so 12 has been held to the maximum of 10.
    EXPECT_THAT(engine.readAfter("info depth "), StartsWith("10 "));
    engine.bestMove("stop");
}

TEST(Uci, PlaysFromANewBookUnlessItIsSwitchedOff) {
    UciEngine engine("USEBOOK=true BOOK=missing PONDER=true");
    engine.directory.write("odd.pgn", "1. a4 h5 *\n");
    EXPECT_THAT(engine.ask("createbook odd.pgn odd.book 2"), EndsWith("BOOKMAKE: Done.\n"));
    engine.directory.write("empty.book", "");
    // The first 20 characters of a good book pass as its beginning, so the refusal must come from
    // the missing rest.
    engine.directory.write("short.book", engine.directory.read("odd.book").substr(0, 20));
    const std::pair<const char*, const char*> refusals[]{
        {"odd.pgn", " is not a book"},
        {"empty.book", " is empty"},
        {"short.book", " ends before its book does"},
        {"gone.book", ": does not exist"},
    };
    for (const auto& [file, reason] : refusals) {
        EXPECT_THAT(engine.ask("setoption name BookFile value " + std::string(file)),
                    MatchesRegex("PLAYER: Error: [^\n]*" + engine.directory.path(file) + reason +
                                 "\nPLAYER: Error loading book file. Opening Book Off.\n"));
    }
    // The failed loads have switched the book off, and a good file alone must bring it back.
    EXPECT_EQ(engine.bestMove("setoption name BookFile value odd.book\ngo"), "a2a4");
    // Loading a file must not switch on a book that OwnBook has switched off, so the move comes
    // from the search. The file stays loaded, and the next step plays from it again.
    EXPECT_EQ(engine.bestMove("setoption name OwnBook value false\n"
                              "setoption name BookFile value odd.book\ngo"),
              "e2e4");
    EXPECT_EQ(engine.bestMove("setoption name OwnBook value true\ngo"), "a2a4");
}

// The line behind the candidates is the one that a client reads as the move's thinking.
TEST(Uci, ShowsTheBookCandidatesAndTheMoveInInfoLines) {
    UciEngine engine("USEBOOK=true SHOWTHINKING=true");
    engine.send("go wtime 1000 btime 1000");
    const std::string thinking = engine.readThrough("bestmove ");
    const std::string move = engine.readThrough("\n");
    // The move keeps its line break, which ends the info line in the pattern as well. Using it
    // twice demands the same move in both lines.
    EXPECT_THAT(thinking + move, MatchesRegex("info string \\( e4\\([0-9]+%\\) .*\\)\n"
                                              "info depth 0 score cp -?[0-9]+ pv " +
                                              move + "bestmove " + move));
}

TEST(Uci, ManySearchesLeaveMemoryAndThreadsFlat) {
    UciEngine engine;
    const auto search = [&](int count) {
        for (int i = 0; i < count; ++i) engine.bestMove("position startpos moves e2e4 e7e5\ngo");
        engine.ask("position startpos");
    };
    // A first round lets the engine take the memory it keeps anyway, so that only growth from then
    // on is measured.
    search(100);
    const int threads = engine.status("Threads");
#ifdef TORVA_SANITIZED // Their own bookkeeping grows with every thread.
    search(500);
#else
    const int kilobytes = engine.status("VmRSS");
    // The bound of 300 kB over 20000 searches is about 15 bytes for each, so even a small block
    // lost in every search would go past it.
    search(20'000);
    EXPECT_LT(engine.status("VmRSS"), kilobytes + 300);
#endif
    // The kernel may still count a thread for a moment after it has been joined.
    EXPECT_LE(engine.status("Threads"), threads + 1);
}

} // namespace
} // namespace torva
