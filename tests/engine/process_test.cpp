// Starting, reading lines, and ending.

#include "support/engine_process.h"
#include "support/matchers.h"
#include "support/xboard_reading.h"

#include <array>
#include <csignal>
#include <filesystem>

namespace torva {
namespace {

// Printed before the configuration is judged, so an engine that aborts over a bad one still begins
// with these lines.
const std::string banner = "<Torvahollen Chess Engine by Quorrendale>\n\n*** Initializing Engine\n";
const std::string farewell = "STATUS: Shutting Down...\n";

TEST(StartUp, ReportsWhatItHasSetUp) {
    // A TRANSSIZE of 0 still gives a table of about 1 MB. The sizes fall just short of whole ones
    // because only whole entries count: 43690 of 24 bytes are 1048560, 16 less than 1048576.
    EngineProcess engine("CONTROLLER=uci TRANSSIZE=0 EVALCACHESIZE=8 BOOK=missing");
    engine.send("quit");
    // The failure is told twice and does not stop the start: the engine goes on without a book and
    // ends with 0.
    const std::string bookRefused = "PLAYER: Error: cannot open " +
                                    engine.directory.path("missing") +
                                    ": does not exist\n"
                                    "PLAYER: Error loading book file. Opening Book Off.\n";
    EXPECT_EQ(engine.readToEnd(),
              banner + bookRefused + bookRefused +
                  "*** Depth-Replace Transposition Table: (Entries: 43690) (Size: 0.999985MB)\n"
                  "*** Full Evaluation Cache: (Entries: 349525) (Size: 7.99999MB)\n"
                  "*** Pawn Evaluation Cache: (Entries: 65536) (Size: 2MB)\n"
                  "*** Opening Book Positions: 0\n\n"
                  "*** Enter command \"help\" for instructions on usage\n"
                  "*** Usage under XBoard/WinBoard is highly recommended\n\n" +
                  farewell);
    EXPECT_EQ(engine.wait(), 0);
}

TEST(StartUp, TheDefaultsOrAnUnknownControllerGiveACleanPrompt) {
    // Without overrides the shipped configuration holds. An unknown controller must lead to the
    // same console prompt, without an error.
    for (const char* overrides : {"", "CONTROLLER=other"}) {
        EXPECT_THAT(EngineProcess(overrides).readThrough(" White<match>: "),
                    AllOf(Not(HasSubstr("Error")), HasSubstr("(Size: 64MB)"),
                          ContainsRegex("Positions: [1-9][0-9][0-9]\n"),
                          EndsWith("w KQkq - 0 0\n\n White<match>: ")));
    }
}

TEST(StartUp, NamesTheKeysThatTheConfigurationLacksAndUsesTheirDefaults) {
    const EngineDirectory directory("USEBOOK=false");
    std::string configuration = directory.read("torva.cfg");
    for (const char* key : {"TRANSSIZE=", "USETIMING=", "PONDER="}) {
        // The line feed before the key ties the match to the start of a line, and it is erased
        // together with the line. If the key were not in the file, erase would throw and fail the
        // test.
        const std::size_t start = configuration.find(std::string("\n") + key);
        configuration.erase(start, configuration.find('\n', start + 1) - start);
    }
    directory.write("torva.cfg", configuration);

    Process engine(engineCommand, directory.path());
    // The keys are listed in the engine's own order, not in the order of their removal.
    ASSERT_THAT(engine.readThrough("<match>: "),
                AllOf(HasSubstr("*** Initializing Engine\nENGINE: Warning: Configuration File "
                                "Lacks USETIMING, PONDER, TRANSSIZE: Using Their Defaults\n"),
                      HasSubstr("(Size: 64MB)")));
    // One second for the whole game: the engine must answer in time on its default settings.
    engine.send("xboard\nlevel 0 0:01 0\ngo");
    EXPECT_THAT(engine.readAfter("\nmove "), MatchesRegex("[a-hNBRQKO].*"));
}

// xboard takes an engine for one that did not start if any line says "No such file" or the like,
// so a bad book must be told in words of the engine's own.
TEST(StartUp, ABadBookIsToldInLinesThatXboardReadsAsMeant) {
    namespace fs = std::filesystem;
    const std::string book = readFile(TORVA_BOOK);
    // BOOK in an error stands for the full path, which differs for each scratch directory and is
    // filled in below.
    const std::array<std::string, 3> cases[]{
        {"missing", "none.bin", "cannot open BOOK: does not exist"},
        {"in a missing folder", "nowhere/none.bin", "cannot open BOOK: does not exist"},
        {"unreadable", "locked.book", "cannot open BOOK: may not be read"},
        {"a directory", "folder", "BOOK is a directory, not a regular file"},
        {"empty", "empty.book", "BOOK is empty"},
        {"not a book", "torva.cfg", "BOOK is not a book"},
        {"cut short", "short.book", "BOOK ends before its book does"},
    };
    // Taken by value, since the error is edited in place.
    for (auto [kind, file, error] : cases) {
        const EngineDirectory directory("BOOK=" + file);
        fs::permissions(directory.write("locked.book", book), fs::perms::none);
        fs::create_directory(directory.path("folder"));
        directory.write("empty.book", "");
        // Twenty bytes keep the magic number and break off within the first record, so the file is
        // told as a book that ends early and not as something else.
        directory.write("short.book", book.substr(0, 20));

        Process engine(modeBoundEngineCommand(), directory.path());
        engine.send("xboard\nprotover 2\nquit");
        const std::string output = engine.readToEnd();
        // The engine gives the path with its links resolved, so the expected one has to be made
        // canonical too.
        error.replace(error.find("BOOK"), 4, fs::canonical(directory.path()) / file);
        EXPECT_EQ(occurrences(output, "PLAYER: Error: " + error +
                                          "\nPLAYER: Error loading book file. Opening Book Off.\n"),
                  2)
            << kind << ":\n"
            << output;
        // xboard waits for this line to end the handshake, so it must come even though the book
        // was refused.
        EXPECT_THAT(output, HasSubstr("\nfeature done=1\n")) << kind;
        EXPECT_THAT(linesThatXboardMisreads(output), IsEmpty()) << kind;
        EXPECT_EQ(engine.wait(), 0) << kind;
    }
}

// The last line is the same for every fault; the one before it says what the fault is.
TEST(StartUp, FailsWithoutAGoodConfigurationAndSaysWhy) {
    const std::string aborting = "ENGINE: Error: Invalid Configuration File: ABORTING\n";
    const std::pair<std::string, std::string> cases[]{
        {"", "cannot open CFG: does not exist"},
        {"ln -s gone torva.cfg; ", "CFG is a link to gone, which does not exist"},
        {"mkfifo torva.cfg; ", "CFG is a named pipe, not a regular file"},
        {"echo NONSENSE > torva.cfg; ", "line 1 of CFG is not KEY=VALUE"},
        {"printf '# no book\\nBOOK=\\n' > torva.cfg; ", "line 2 of CFG gives BOOK no value"},
        {"printf 'A\\033[2J=\\n' > torva.cfg; ", "line 1 of CFG gives A\\x1b[2J no value"},
    };
    for (auto [preparation, error] : cases) {
        // A bare scratch directory, since an EngineDirectory would bring a good configuration with
        // it.
        const ScratchDirectory directory;
        const std::string file = std::filesystem::canonical(directory.path()) / "torva.cfg";
        error.replace(error.find("CFG"), 3, file);
        const auto [exitCode, output] =
            runCommand(preparation + boundedEngineCommand, directory.path());
        EXPECT_EQ(output, banner + "ENGINE: Error: " + error + "\n" + aborting);
        EXPECT_EQ(exitCode, 1);
    }

    // Each line comes after the shipped one of its key, and so holds.
    const std::pair<std::string, std::string> values[]{
        {"TRANSSIZE=abc", "is not a number"},
        {"TIME=level 0 -5 0", "has a negative figure"},
        {"TIME=level x 5 0", "has a figure that is not a number"},
        {"TIME=level 40", "is missing a figure"},
        {"TIME=foo", "is missing a figure"},
    };
    for (const auto& [line, fault] : values) {
        const EngineDirectory directory;
        // The line is put straight behind the shipped text, which therefore has to end with a line
        // feed.
        const std::string file = directory.write("torva.cfg", directory.read("torva.cfg") + line);
        const auto [exitCode, output] = runCommand(boundedEngineCommand, directory.path());
        EXPECT_EQ(output, banner + "ENGINE: Error: " + line + " in " +
                              std::filesystem::canonical(file).string() + " " + fault + "\n" +
                              aborting);
        EXPECT_EQ(exitCode, 1);
    }
}

#ifndef TORVA_SANITIZED // The sanitizers cannot work in a limited address space.
// Too little memory has two outcomes: at the start the engine aborts with 1, while a running
// engine refuses the new size, keeps its old table and can still search.
TEST(Memory, ALackOfItIsReportedAndKeepsTheOldTable) {
    const std::string limited = "ulimit -v 500000; " + engineCommand;
    // The temporary directory lives until the whole statement ends, and so outlasts the run in it.
    const auto [exitCode, output] = runCommand(limited, EngineDirectory("TRANSSIZE=4000").path());
    EXPECT_THAT(output,
                EndsWith("ENGINE: Error: Not Enough Memory for the Hash Tables: ABORTING\n"));
    EXPECT_EQ(exitCode, 1);

    const EngineDirectory directory("USEBOOK=false");
    Process engine(limited, directory.path());
    engine.send("uci\nsetoption name Hash value 4000\ngo");
    EXPECT_THAT(engine.readThrough("bestmove e2e4"), HasSubstr("UCICONTROLLER: Not enough memory"));
}
#endif

TEST(Ending, QuitOrTheEndOfInputCutsAnySearchShort) {
    for (const std::string search : {"analyze\n", "go\n", "uci\ngo infinite\n"}) {
        // The input ends with a whole line, with a quit that has no line end, or right after the
        // search command. The text goes through write because the line ends are what is tested.
        for (const char* last : {"quit\n", "quit", ""}) {
            EngineProcess engine("USEBOOK=false IDSTART=25");
            engine.write(search + last);
            engine.closeInput();
            EXPECT_THAT(engine.readToEnd(), EndsWith(farewell));
            EXPECT_EQ(engine.wait(), 0);
        }
    }
}

// Nothing more is sent, so the engine has to notice the closed output by itself in the middle of a
// search. A result of 0 means that it ended in its own way and not by a signal.
TEST(Ending, AClosedOutputEndsEvenASilentEngine) {
    UciEngine engine;
    engine.ask("go infinite");
    engine.closeOutput();
    EXPECT_EQ(engine.wait(), 0);
}

// For an engine that a signal has ended, wait gives the signal's number negated.
TEST(Ending, AnInterruptIsIgnoredOnlyUnderXboard) {
    EngineProcess atConsole;
    // Waits for the prompt, so that the signal meets an engine that has finished its start.
    atConsole.readThrough("<match>: ");
    atConsole.sendSignal(SIGINT);
    EXPECT_EQ(atConsole.wait(), -SIGINT);

    XboardEngine underXboard;
    underXboard.sendSignal(SIGINT);
    EXPECT_THAT(underXboard.ask("tofen"), StartsWith("rnbqkbnr/"));
}

// The result comes after the signal and must still reach the log, yet the engine ends by that same
// signal.
TEST(Ending, UnderXboardTerminationLeavesTimeToLogTheGame) {
    XboardEngine engine;
    engine.sendSignal(SIGTERM);
    engine.ask("result 1-0");
    EXPECT_THAT(engine.directory.read("games.pgn"), EndsWith("1-0\n\n"));
    EXPECT_EQ(engine.wait(), -SIGTERM);
}

TEST(InputLoop, AnswersItsOwnCommandsUnderEitherProtocol) {
    UciEngine engine;
    const std::string help = engine.ask("help\r");
    EXPECT_THAT(help,
                StartsWith("\nTorvahollen Help\n------------------\n\nnew: Reset the game\n"));
    EXPECT_THAT(help, EndsWith("\nquit: Exit Torvahollen\n\n"));
    EXPECT_EQ(occurrences(help, "\n"), 34);
    // The length of 11 keeps the zero byte and the three letters behind it in the string. The
    // engine answers as if the line were just "version".
    EXPECT_THAT(engine.ask(std::string("version\0cut", 11)),
                MatchesRegex("Torvahollen v.*\nOS: \\[.+\\] CPU: .* MEM: \\[[1-9].*\\]\n"));
    EXPECT_EQ(engine.ask("createbook a b"), "ERROR: Not enough parameters for createbook\n");
    // None of these lines brings an answer, not even help with a space behind it or isready in
    // capitals.
    EXPECT_EQ(engine.ask("help \n\nucinewgame\nxboard\nISREADY"), "");
}

TEST(InputLoop, ACarriageReturnEndsALineAloneOrWithTheLineFeedBehindIt) {
    EngineProcess engine("SHOWTHINKING=false");
    engine.readThrough(" White<match>: ");
    engine.write("force\re4\r\nd5\r");
    // Three prompts for three commands: if the pair behind e4 counted as two line ends, an empty
    // line would bring a prompt of its own.
    for (const char* prompt : {" White<force>: ", " Black<force>: ", " White<force>: "}) {
        EXPECT_EQ(engine.readThrough(">: "), prompt);
    }
    // The LF of the last pair comes only after its line has been answered.
    engine.write("\nNf3\n");
    EXPECT_EQ(engine.readThrough(">: "), " Black<force>: ");
}

TEST(InputLoop, RefusesOnlyAnAbsurdLine) {
    UciEngine engine;
    std::string game = "position startpos moves";
    // The knights go out and home 1250 times, 5000 plies in 25000 characters, and leave the start
    // position. The four moves added below mate White, so the answer 0000 shows that the line was
    // read to its end.
    for (int round = 0; round < 1250; ++round) game += " g1f3 g8f6 f3g1 f6g8";
    EXPECT_EQ(engine.ask(game + " f2f3 e7e5 g2g4 d8h4"), "");
    EXPECT_EQ(engine.bestMove("go"), "0000");
    EXPECT_EQ(engine.ask("isready" + std::string(1'100'000, ' ')), "ERROR: Input line too long\n");
}

TEST(InputLoop, SwitchingToUciEndsAnXboardSearch) {
    XboardEngine engine;
    // The commands go out at once, so the analysis may still be running when uci arrives. Both the
    // new table size and the new search need it to be over.
    engine.send("analyze\nuci\nsetoption name Hash value 1\ngo");
    EXPECT_EQ(engine.readAfter("bestmove "), "e2e4");
}

// Building a book or reading games holds up the command thread, which a search needs for "stop"
// or "exit".
TEST(FileWork, IsRefusedWhileASearchRuns) {
    const std::string command = "createbook odd.pgn odd.book 2";
    const std::string refusal = "ERROR: Cannot create a book during a search\n";
    UciEngine uci;
    uci.directory.write("odd.pgn", "1. a4 h5 *\n");
    uci.send("go infinite");
    EXPECT_EQ(uci.ask(command), refusal);
    // Waits for the move that ends the search, since the same command is to be accepted right
    // after it.
    uci.bestMove("stop");
    EXPECT_THAT(uci.ask(command), EndsWith("BOOKMAKE: Done.\n"));

    XboardEngine xboard;
    xboard.directory.write("odd.pgn", "1. a4 h5 *\n");
    EXPECT_EQ(xboard.ask("analyze\n" + command), refusal);
    EXPECT_EQ(xboard.ask("load odd.pgn"), "Error: cannot load games during a search\n");
    // Under xboard it is exit that ends the analysis, after which both kinds of file work are
    // allowed again.
    EXPECT_THAT(xboard.ask("exit\n" + command), EndsWith("BOOKMAKE: Done.\n"));
    EXPECT_THAT(xboard.ask("load odd.pgn"), HasSubstr("Loaded Games: 1\n"));
}

TEST(CreateBook, AFullDiskLeavesTheOldBook) {
    const EngineDirectory directory;
    directory.write("games.pgn", readFile(TORVA_SOURCE_DIR "/data/openings.pgn"));
    directory.write("commands", "createbook games.pgn torva.book 10\n");
    // A limit on file size stands in for the full disk. Passing it raises SIGXFSZ, which by
    // default ends a process, so the error line also shows that the engine has lived through it.
    EXPECT_THAT(
        runCommand("ulimit -f 2; " + engineCommand + " <commands", directory.path()).output,
        AllOf(HasSubstr("BOOKMAKE: Error: Cannot write torva.book\n"), Not(HasSubstr("Done."))));
    EXPECT_EQ(directory.read("torva.book"), readFile(TORVA_BOOK));
    // The list names the files that belong here; a draft left behind would be one more.
    EXPECT_EQ(runCommand("ls", directory.path()).output,
              "commands\ngames.pgn\ntorva.book\ntorva.cfg\n");
}

// The build is held up part way: each game tells a fault, and once the build is under way the test
// reads no more of them until it has sent the signal, so that the pipe fills. Under xboard the
// engine goes on for a second, which the build must outlast, so its faults are left unread.
TEST(CreateBook, ASignalThatEndsTheBuildRemovesTheDraft) {
    // What the signal does to the build: it ends it right away, ends it after the time that
    // xboard's engines are given, or is ignored, so that the build finishes.
    enum class Ending { AtOnce, Delayed, Never };
    struct Case {
        // Goes before the engine's command. The trap makes the shell ignore SIGHUP, which the
        // engine inherits and must leave that way.
        std::string shell;
        std::string protocol;
        int signal;
        Ending ending;
    };
    const Case cases[]{
        {"", "", SIGINT, Ending::AtOnce},           {"", "", SIGTERM, Ending::AtOnce},
        {"", "", SIGHUP, Ending::AtOnce},
#ifndef __SANITIZE_THREAD__ // Its handler would wait for the end of a write that never ends.
        {"", "xboard\n", SIGTERM, Ending::Delayed},
#endif
        {"", "xboard\n", SIGINT, Ending::Never},    {"trap '' HUP; ", "", SIGHUP, Ending::Never},
    };
    std::string games;
    // A fault is a line of 20 bytes, so the 20000 games give some 400000, far more than a pipe
    // holds by default.
    for (int game = 0; game < 20'000; ++game) games += "1. e4 e4 *\n";
    for (const auto& [shell, protocol, signal, ending] : cases) {
        const EngineDirectory directory;
        directory.write("games.pgn", games);
        Process engine(shell + engineCommand, directory.path());
        engine.send(protocol + "createbook games.pgn new.book 2\nquit");
        engine.readThrough("BOOKMAKE: Creating Book\n");
        engine.sendSignal(signal);
        // The output has to be read before the wait: an engine stuck on a full pipe would not come
        // to its end.
        const std::string rest = ending == Ending::Delayed ? "" : engine.readToEnd();
        EXPECT_EQ(engine.wait(), ending == Ending::Never ? 0 : -signal) << protocol << signal;
        EXPECT_EQ(occurrences(rest, "BOOKMAKE: Done.\n"), ending == Ending::Never ? 1 : 0);
        // The new book is there only if the build outlived the signal, and in no case is there a
        // draft.
        EXPECT_EQ(runCommand("ls", directory.path()).output,
                  std::string("games.pgn\n") + (ending == Ending::Never ? "new.book\n" : "") +
                      "torva.book\ntorva.cfg\n")
            << protocol << signal;
    }
}

TEST(CreateBook, APlyLimitIsAWholePositiveNumber) {
    UciEngine engine;
    engine.directory.write("games.pgn", "1. e4 e5 1-0\n");
    // "1x" and "2.5" start with a good number, so the text has to be read as a whole and not just
    // as far as the digits go.
    for (const char* plies : {"x", "1x", "0", "-2", "2.5"}) {
        EXPECT_EQ(engine.ask(std::string("createbook games.pgn new.book ") + plies),
                  "BOOKMAKE: Error: The ply limit must be a positive number\n")
            << plies;
    }
    // The refusals must not have left a file. The smallest limit, 1, is then accepted with the
    // same games.
    EXPECT_FALSE(std::filesystem::exists(engine.directory.path("new.book")));
    EXPECT_THAT(engine.ask("createbook games.pgn new.book 1"), EndsWith("BOOKMAKE: Done.\n"));
}

TEST(Dist, KeepsTheFilesThatTheUserHasEdited) {
    const ScratchDirectory directory;
    // Writes the same text into the three sources and runs the script on them; in dist the engine
    // goes by the name torva.
    const auto fill = [&](const char* version) {
        for (const char* name : {"engine", "cfg", "book"}) directory.write(name, version);
        runCommand(
            "'" TORVA_CMAKE
            "' -DENGINE=engine -DCONFIG=cfg -DBOOK=book -DDIST=\"$PWD/dist\" -P '" TORVA_SOURCE_DIR
            "/cmake/FillDist.cmake'",
            directory.path());
    };
    fill("first");
    // Only the configuration is changed by hand, so the second fill must replace the book and the
    // engine but not this file.
    directory.write("dist/cfg", "edited");
    fill("second");
    EXPECT_EQ(directory.read("dist/cfg"), "edited");
    EXPECT_EQ(directory.read("dist/book"), "second");
    EXPECT_EQ(directory.read("dist/torva"), "second");
}

} // namespace
} // namespace torva
