// The prompt, analysis, and the commands for a person at the console.

#include "support/chess.h"
#include "support/engine_process.h"
#include "support/matchers.h"

#include <filesystem>

namespace torva {
namespace {

TEST(Console, ThePromptShowsTheSideAndTheMode) {
    EngineProcess engine("SHOWTHINKING=false");
    engine.readThrough(" White<match>: ");
    // Each step builds on the last. The first f4 is White's move, and the second fails because
    // Black has no such move. Leaving analysis returns to match mode, not to the force mode set
    // before.
    const std::pair<const char*, const char*> steps[]{
        {"", " White<match>: "},          {"force", " White<force>: "},
        {"f4", " Black<force>: "},        {"f4", "Error (Unknown Command): f4\n Black<force>: "},
        {"analyze", " Black<analyze>: "}, {"exit", " Black<match>: "},
        {"go", " Black<match>: "},
    };
    for (const auto& [line, reply] : steps) {
        engine.send(line);
        EXPECT_EQ(engine.readThrough(">: "), reply);
    }
    // The prompt after go comes back at once, while Black is still to move. The move and the
    // prompt for White follow later.
    EXPECT_THAT(engine.readThrough(">: "), EndsWith("move d5 \n\n White<match>: "));
}

TEST(Console, OnlyATerminalGetsTheCurrentMoveRows) {
    for (const auto kind : {Process::Output::Terminal, Process::Output::Pipe}) {
        EngineProcess engine("USEBOOK=false", kind);
        engine.send("analyze");
        // Waiting for the third depth makes sure that the rows of the second are complete. On a
        // terminal, a carriage return and the erase sequence wipe the current move row; a pipe
        // must get none of these characters.
        const std::string table = engine.readThrough(" 3->");
        const auto erasedRow = ContainsRegex("      2      [0-9.]{4}    1/\\?      e4\r\x1b\\[K");
        if (kind == Process::Output::Terminal) {
            EXPECT_THAT(table, erasedRow);
        } else {
            EXPECT_THAT(table, Not(ContainsRegex("\x1b|\r|1/")));
        }
    }
}

TEST(Analysis, FollowsMovesTakeBacksAndNewPositions) {
    XboardEngine engine("USEBOOK=true SHOWTHINKING=true");
    // One dot means White is to move, three mean Black. Each command starts the analysis again,
    // even cleartrans, which leaves the board alone. Undo takes back one move and remove takes
    // back two, so after e4 c5 the board is at the start again.
    const std::pair<const char*, const char*> steps[]{
        {"analyze", "\t1. "},      {"e4", "\t1... "},
        {"e5", "\t2. "},           {"undo", "\t1... "},
        {"cleartrans", "\t1... "}, {"c5", "\t2. "},
        {"remove", "\t1. "},       {"setboard k7/8/8/8/8/8/7P/K7 b - - 0 30", "\t31... "},
    };
    for (const auto& [line, variation] : steps) {
        engine.send(line);
        engine.readThrough("STATUS: ALLOCATED: Infinite\n1 ");
        EXPECT_THAT(engine.readThrough("\n"), HasSubstr(variation)) << line;
    }
}

TEST(Analysis, ReportsItsStatus) {
    // The first iteration goes over the root moves twice, since it deepens internally.
    XboardEngine engine("SHOWTHINKING=true IDSTART=6");
    engine.send("force\ne4\nd5\nanalyze");
    engine.readThrough("\n7 ");
    // Ends the search but not the analysis, so the status can still be asked for afterwards.
    engine.send("?");
    engine.readThrough("TTHits: ");
    // White has 31 moves after e4 d5, and the fifth number must stay 31 although the first
    // iteration goes over them twice.
    EXPECT_THAT(engine.ask("."),
                ContainsRegex("stat01: [0-9]+ [1-9][0-9]+ [6-9] [0-9]+ 31 [A-Za-h]"));
}

TEST(Analysis, NeverPlaysAMove) {
    XboardEngine engine("SHOWTHINKING=true");
    // The first search is ended by the question mark, the second comes to its end with two bare
    // kings. In both cases the analysis stays on: go is refused and White is still to move.
    for (const std::string start : {"analyze\n?", "setboard 7k/8/8/8/8/8/8/K7 w - -"}) {
        engine.send(start);
        engine.readThrough("TTHits: ");
        EXPECT_THAT(
            engine.ask("go\n.\ntofen"),
            AllOf(HasSubstr("Error: go during think. Use force.\nstat01: "), HasSubstr(" w ")));
    }
    EXPECT_EQ(engine.ask("exit\nexit"), "Error: exit issued outside of analyze mode. Use quit.\n");
}

TEST(Analysis, CanBeLeftDuringAnEndlessFirstIteration) {
    // A first iteration at depth 25 does not finish in any time a test can wait, so exit has to
    // break into it rather than wait for its end.
    XboardEngine engine("SHOWTHINKING=true IDSTART=25");
    engine.send("analyze");
    engine.readThrough("Infinite\n");
    EXPECT_THAT(engine.ask("exit\ntofen"), HasSubstr(" w KQkq "));
}

TEST(Analysis, EveryWayOutBringsBackTheBookAndTheClock) {
    XboardEngine engine("USEBOOK=true SHOWTHINKING=true");
    for (const std::string way : {"exit", "new", "force", "playother", "result *"}) {
        // Starts from a new game each round, so that the book has e4 to offer whichever way the
        // analysis was left.
        engine.ask("new\nanalyze\n" + way);
        engine.send("go");
        EXPECT_THAT(engine.readThrough("\nmove "), StartsWith("0 0 0 0 ( e4(")) << way;
        // Without the book the engine has to search, and the allocation must be a number of
        // milliseconds again instead of the infinite time of analysis. The book is switched on
        // again for the next round.
        engine.ask("bkoff");
        engine.send("go");
        EXPECT_THAT(engine.readAfter("STATUS: ALLOCATED: "), EndsWith(" MS")) << way;
        engine.ask("bkon");
    }
}

TEST(Console, ListsTheBookEvenWhileItIsOff) {
    // Force keeps the engine from replying, so f4 and h5 are both played by the test. The book
    // knows a reply to f4 but not the position after h5.
    EXPECT_EQ(XboardEngine().ask("force\nf4\nbk\nh5\nbk"),
              " Move: d5 Prob: 100%\n\n Position Not in Book\n\n");
}

TEST(Console, ShowsItsSettings) {
    EXPECT_EQ(XboardEngine("CONTEMPT=-7").ask("config"),
              "PLAYER: Transposition Entries: 174762\nPLAYER: Null Enabled: 1\n"
              "PLAYER: Null Depth: 2\nPLAYER: Pawn Trans Entries: 65536\n"
              "PLAYER: Eval Cache Entries: 43690\nPLAYER: Lazy Eval Enabled: 1\n"
              "PLAYER: Lazy Window: 3\nPLAYER: Aspiration Enabled: 1\n"
              "PLAYER: Aspiration Window: 50\nPLAYER: Extended Futility Window: 500\n"
              "PLAYER: Razor Point: 900\nPLAYER: Contempt Factor: -7\n"
              "PLAYER: Iterative Deepening: 1\n");
}

TEST(Console, ReplaysALoadedGameOneReturnAMove) {
    XboardEngine engine;
    engine.directory.write("two.pgn", "1. d4 d4 1-0\n1. e4 e5 0-1\n");
    // Black cannot play d4 in the first game, yet that game still counts as loaded. Games are
    // numbered from 0, so playloaded 1 is the second one.
    EXPECT_THAT(engine.ask("load two.pgn"),
                MatchesRegex("ERROR: BAD MOVE: d4\nLoaded Games: 2\nLoad Time: [0-9.]+s\n"));
    const std::string start = boardAfter("").toDiagram() + "\nReturn for next move...";
    const std::string afterE4 =
        start + "Move: e4\n" + boardAfter("e4").toDiagram() + "\nReturn for next move...";
    // An empty line and a line with only a blank both step forward. The replay uses a board of its
    // own: tofen shows the starting position afterwards.
    EXPECT_EQ(engine.ask("playloaded 1\n\n \ntofen"),
              afterE4 + "Move: e5\n" + boardAfter("e4 e5").toDiagram() + "\n0-1\n\n" +
                  boardAfter("").toFen() + "\n");
    // Any other line ends the replay, and is carried out.
    EXPECT_EQ(engine.ask("playloaded 1\n\ntofen"), afterE4 + boardAfter("").toFen() + "\n");
    EXPECT_THAT(engine.ask("playloaded 1\nversion\n\ntofen"),
                AllOf(StartsWith(start), Not(HasSubstr("Move: ")),
                      EndsWith(boardAfter("").toFen() + "\n")));
    // With two games loaded, 2 and -1 lie just outside the range and bring no output at all.
    EXPECT_EQ(engine.ask("playloaded 2\nplayloaded -1"), "");

    engine.ask("load two.pgn");
    // Quit has to work from inside a replay, not only from the prompt, and end the process with
    // status 0.
    engine.send("playloaded 1\nquit");
    engine.closeInput();
    EXPECT_EQ(engine.readToEnd(), start + "STATUS: Shutting Down...\n");
    EXPECT_EQ(engine.wait(), 0);
}

TEST(Console, AFailedLoadSaysWhyAndKeepsTheGamesLoadedBefore) {
    XboardEngine engine;
    engine.directory.write("two.pgn", "1. d4 d5 1-0\n1. e4 e5 0-1\n");
    std::filesystem::create_directory(engine.directory.path("folder"));
    EXPECT_THAT(engine.ask("load two.pgn"), StartsWith("Loaded Games: 2\n"));
    const std::pair<std::string, std::string> refusals[]{
        {"missing", "cannot open missing: does not exist"},
        {"folder", "folder is a directory, not a regular file"},
    };
    for (const auto& [file, refusal] : refusals) {
        EXPECT_EQ(engine.ask("load " + file), "Error: " + refusal + "\nGames still loaded: 2\n");
    }
    EXPECT_EQ(engine.ask("load"), "Error: load takes the name of a PGN file\n");
    // The games must still be there to replay, not just be counted in the messages, after three
    // loads that failed.
    EXPECT_THAT(engine.ask("playloaded 1\n\n\n"), HasSubstr("Move: e5\n"));
}

TEST(Diagnostics, ListMovesAndExchangeValuesBesideASearch) {
    XboardEngine engine;
    engine.ask("setboard 4k3/8/8/8/8/6p1/7P/4K2R w K -\nanalyze");
    EXPECT_EQ(engine.ask("genmoves"), "N: 10 {h3,h4,hxg3,O-O,Kd1,Kf1,Kd2,Ke2,Rf1,Rg1}\n");
    EXPECT_EQ(engine.ask("gencapmoves"), "hxg3\n");
    // Four questions bring only two scores: the king would step into the pawn's attack on f2, and
    // xyz is no move. Taking the unguarded pawn is worth 100, and castling takes nothing.
    EXPECT_EQ(engine.ask("see hxg3\nsee O-O\nsee Kf2\nsee xyz"), "SEE Score: 100\nSEE Score: 0\n");
    EXPECT_THAT(engine.ask("setboard 4k3/P7/8/8/8/8/8/4K3 w - -\nsee a8"),
                EndsWith("Score: 100\n"));
    engine.ask("setboard k7/8/8/8/8/8/r7/K7 w - -");
    EXPECT_EQ(engine.ask("genmoves\ngennoncap"), "N: 2 {Kb1,Kxa2}\nN: 1 {Kb1}\n");
}

TEST(Diagnostics, EvalSpeaksOnlyWhenItHasToEvaluate) {
    XboardEngine engine;
    EXPECT_THAT(engine.ask("eval"), StartsWith("*** In Order of Importance ***\n\n"));
    // The position has not changed, so a stored value answers and nothing is printed. Only after
    // cleartrans must it be worked out again.
    EXPECT_EQ(engine.ask("eval"), "");
    EXPECT_THAT(engine.ask("cleartrans\neval"), StartsWith("STATUS: Tables reset: OK\n*** In"));
}

TEST(Diagnostics, LookUpWhatASearchHasStored) {
    XboardEngine engine;
    const std::string lookUp = std::string("ttlookup ") + startFen;
    const std::string head = boardFrom(startFen).toDiagram() + "\nZOBRIST: 4154787977\n";
    engine.send("time 0\ngo");
    // The search must be over before the table is read, or the entry could be missing or still
    // change.
    engine.awaitMove();

    const std::string found = engine.ask(lookUp);
    // The slot is the key modulo the 174762 entries that config reports: 4154787977 leaves 170951.
    // Another table size would move it. The address differs between runs, so it is left out of the
    // comparison.
    EXPECT_THAT(found, StartsWith(head + "Slot: 170951\nSlot Address: "));
    EXPECT_THAT(found, EndsWith("\nPosition: rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR\n"
                                "Board Signature: -283011393-140179319\nTable Signature: "
                                "-283011393-140179319\nMove: e4\nCheck: 0\n"));
    engine.ask("cleartrans");
    EXPECT_EQ(engine.ask(lookUp), head + "No such entry!\n");
    EXPECT_EQ(engine.ask("ttlookup"), "Error (Process Error): Invalid FEN string\n");
}

TEST(Diagnostics, BenchmarkTheMoveGenerator) {
    // The counts are fixed by the position: 500000 cycles of 47 moves make 23500000, and of 2
    // captures 1000000. Only the times and speeds may vary.
    EXPECT_THAT(XboardEngine().ask("movegenbench"),
                MatchesRegex("Cycles: 500000 Moves: 23500000 Time: [0-9.]+ N/S: [0-9]+\n"
                             "Cycles: 500000 Captures: 1000000 Time: [0-9.]+ N/S: [0-9]+\n"));
}

} // namespace
} // namespace torva
