// Files that the engine is given by name.

#include "notation/coordinates.h"
#include "support/chess.h"
#include "support/engine_process.h"
#include "support/matchers.h"
#include "support/xboard_reading.h"
#include "util/text.h"

#include <filesystem>
#include <fstream>

namespace torva {
namespace {

TEST(NamedFiles, APipeOrADirectoryIsRefusedAtOnce) {
    // Opening a pipe that has no writer would block the engine, so the kind of file has to be
    // looked at first. The directory takes the same path with another word for its kind.
    for (const auto& [making, kind] :
         {std::pair{"mkfifo", "a named pipe"}, {"mkdir", "a directory"}}) {
        const EngineDirectory directory("BOOK=odd LOGFILE=odd");
        directory.write("games.pgn", "1. e4 e5 1-0\n");
        // The commands use odd in its other roles: as the log when the result comes, as games to
        // load, and as source and then target of a book.
        directory.write("commands", "xboard\nnew\nresult 1-0\nload odd\ncreatebook odd new.book 4\n"
                                    "createbook games.pgn odd 4\nquit\n");
        const auto [exitCode, output] = runCommand(
            std::string(making) + " odd; " + boundedEngineCommand + " <commands", directory.path());

        const std::string reason = std::string(" is ") + kind + ", not a regular file";
        const std::string refusal = "odd" + reason;
        // The opening book is refused twice during the start and told by its full path, while the
        // other refusals give the name as it was written.
        EXPECT_EQ(occurrences(output, "PLAYER: Error: " + directory.path("odd") + reason +
                                          "\nPLAYER: Error loading book file. Opening Book Off.\n"),
                  2);
        EXPECT_THAT(output, HasSubstr("Error: the game is not logged: " + refusal + "\n"));
        EXPECT_THAT(output, HasSubstr("Error: " + refusal + "\nGames still loaded: 0\n"));
        // Once for odd as the games and once for odd as the book.
        EXPECT_EQ(occurrences(output, "BOOKMAKE: Error: " + refusal + "\n"), 2);
        EXPECT_EQ(exitCode, 0);
    }
}

// Each refusal is a real one: root is held to the modes too.
TEST(NamedFiles, ARefusedAccessIsToldByWhatWasRefused) {
    namespace fs = std::filesystem;
    const EngineDirectory directory("LOGFILE=kept.pgn");
    directory.write("games.pgn", "1. e4 e5 1-0\n");
    fs::permissions(directory.write("kept.pgn", ""),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(directory.write("locked.pgn", "1. d4 d5 1-0\n"), fs::perms::none);
    fs::create_directory(directory.path("kept"));
    // The folder can be listed and entered but not written, so it is the creation of the new book
    // in it that fails.
    fs::permissions(directory.path("kept"), fs::perms::owner_read | fs::perms::owner_exec);
    directory.write("commands", "xboard\nnew\nresult 1-0\nload locked.pgn\n"
                                "createbook games.pgn kept/new.book 4\nquit\n");
    const auto [exitCode, output] =
        runCommand(modeBoundEngineCommand() + " <commands", directory.path());

    EXPECT_THAT(output, HasSubstr("\nError: the game is not logged: cannot open kept.pgn: may not "
                                  "be written\n"));
    EXPECT_THAT(output, HasSubstr("\nError: cannot open locked.pgn: may not be read\n"
                                  "Games still loaded: 0\n"));
    EXPECT_THAT(output, HasSubstr("\nBOOKMAKE: Error: cannot create kept/new.book: its folder may "
                                  "not be written\nBOOKMAKE: Error: Cannot write kept/new.book\n"));
    // A refusal must not be worded so that xboard would take the engine for one that failed to
    // start.
    EXPECT_THAT(linesThatXboardMisreads(output), IsEmpty());
    EXPECT_EQ(exitCode, 0);
}

TEST(NamedFiles, TheNullDeviceIsALogThatKeepsNothing) {
    XboardEngine engine("LOGFILE=/dev/null");
    // The null device is no regular file, yet it is accepted as a log: neither result brings a
    // complaint.
    for (const char* result : {"1-0", "0-1"}) {
        engine.ask("new");
        EXPECT_EQ(engine.ask(std::string("result ") + result), "");
    }
}

#ifndef TORVA_SANITIZED // The sanitizers cannot work in a limited address space.
TEST(NamedFiles, AFileWithoutLineEndsIsRefusedWithinItsFirstMegabytes) {
    const EngineDirectory directory("TRANSSIZE=4");
    // Makes a sparse file of 3 GiB of zeros, a single line without an end. The wide type is needed
    // because 3 << 30 does not fit in an int.
    std::filesystem::resize_file(directory.write("zeros.pgn", ""), std::uintmax_t{3} << 30);
    directory.write("commands", "load zeros.pgn\nquit\n");
    // The limit is in KiB, so the engine gets less than a third of the file's size and cannot hold
    // the line whole.
    const auto [exitCode, output] =
        runCommand("ulimit -v 1000000; " + engineCommand + " <commands", directory.path());
    EXPECT_THAT(output, HasSubstr("Error: zeros.pgn has a line longer than 1048576 bytes\n"
                                  "Games still loaded: 0\n"));
    EXPECT_EQ(exitCode, 0);
}

std::string repeated(const std::string& text, int times) {
    std::string copies;
    for (int i = 0; i < times; ++i) copies += text;
    return copies;
}

// The builder keeps what the book keeps, so more copies of the same games take no more memory.
TEST(NamedFiles, ABookOfTheSameGamesOverAgainTakesNoMoreMemory) {
    const std::string games = randomGamesPgn(10'000, 80);
    // VmHWM is the peak of resident memory and does not fall, so each measurement needs a fresh
    // engine. What the engine had used before the build is taken off.
    const auto memoryOfBuild = [&](int copies) {
        XboardEngine engine("TRANSSIZE=1");
        engine.directory.write("games.pgn", repeated(games, copies));
        const int before = engine.status("VmHWM");
        EXPECT_THAT(engine.ask("createbook games.pgn games.book 8"), EndsWith("Done.\n"));
        return engine.status("VmHWM") - before;
    };
    const int once = memoryOfBuild(1);
    const int fourTimes = memoryOfBuild(4);
    // Held in memory, the three more copies would take more than their size in the file.
    EXPECT_LT(fourTimes - once, static_cast<int>(3 * games.size() / 1024 / 4)) << once;
}

// The limit is set just above what the engine takes to start, so that the files are small.
TEST(NamedFiles, MemoryThatRunsOutLeavesTheGamesAndTheBook) {
    // The engine measured here is a temporary, gone at the end of the statement. The engine under
    // test gets its peak of address space and 32 MiB more.
    const int startUp = XboardEngine("TRANSSIZE=1").status("VmPeak");
    const EngineDirectory directory("TRANSSIZE=1");
    directory.write("one.pgn", "1. e4 e5 1-0\n");
    directory.write("many.pgn", repeated("1. e4 e5 1-0\n", 200'000));
    directory.write("random.pgn", randomGamesPgn(24'000, 80));
    const std::string book = directory.read("torva.book");
    // One game is loaded first, so that "still loaded: 1" shows that the games read before memory
    // ran out are dropped and the older one is kept. The tofen at the end shows that the engine
    // still answers.
    directory.write("commands", "xboard\nload one.pgn\nload many.pgn\n"
                                "createbook random.pgn torva.book 80\ntofen\nquit\n");
    const auto [exitCode, output] = runCommand("ulimit -v " + toString(startUp + 32 * 1024) + "; " +
                                                   boundedEngineCommand + " <commands",
                                               directory.path());
    // How many games fit depends on the allocator, so the number is left open.
    EXPECT_THAT(output, ContainsRegex("Loaded Games: 1\n.*\n"
                                      "Error: memory ran out after [0-9]+ games of many.pgn\n"
                                      "Games still loaded: 1\n"));
    EXPECT_THAT(output, ContainsRegex("BOOKMAKE: Creating Book\n"
                                      "BOOKMAKE: Error: memory ran out after [0-9]+ games of "
                                      "random.pgn\n"));
    EXPECT_THAT(output, HasSubstr(Board::initialPosition().toFen()));
    EXPECT_EQ(directory.read("torva.book"), book);
    // The draft of the book must be gone too.
    EXPECT_THAT(runCommand("ls", directory.path()).output, Not(HasSubstr(".new")));
    EXPECT_EQ(exitCode, 0);
}

// Millions of positions at no cost of disk: the holes of a sparse file read as records of key 0,
// without moves.
void writeHollowBook(const std::string& path, std::uintmax_t records) {
    // The length is given because the first byte is zero, which would otherwise end the literal at
    // once. The stream is a temporary and closes with the statement, so these bytes are in the
    // file before it is resized.
    std::ofstream(path) << std::string("\x00\xEF\xCC\xBA", 4);
    // A record without moves takes 20 bytes: a first word of 4, a key of 8, and a move count and
    // visits of 4 each.
    std::filesystem::resize_file(path, 4 + 20 * records);
    std::ofstream(path, std::ios::app) << std::string(4, '\xFF');
}

TEST(NamedFiles, MemoryThatRunsOutWhileABookLoadsTurnsTheBookOffAndLeavesTheGame) {
    const int startUp = XboardEngine("TRANSSIZE=1").status("VmPeak");
    const EngineDirectory directory("TRANSSIZE=1 BOOK=hollow.book");
    // That is 16777216 records. Their keys of 8 bytes alone would take 128 MiB, four times the 32
    // MiB that the limit leaves.
    constexpr std::uintmax_t records = 1 << 24;
    writeHollowBook(directory.path("hollow.book"), records);
    const std::string failure = "PLAYER: Error: memory ran out for the " + toString(records) +
                                " positions of " + directory.path("hollow.book") +
                                "\nPLAYER: Error loading book file. Opening Book Off.\n";
    Process engine("ulimit -v " + toString(startUp + 32 * 1024) + "; " + boundedEngineCommand,
                   directory.path());

    const Board afterE4 = boardAfter("e4");
    // The answer is checked in the position after e4, so a move passes only if the engine has kept
    // the game it was given. Only the first word counts, as more may follow the move on its line.
    const auto answerIsLegal = [&] {
        const std::string answer = tokenize(engine.readAfter("bestmove ")).at(0);
        return afterE4.isLegal(parseCoordinateMove(answer, afterE4));
    };

    engine.send("uci\nposition startpos moves e2e4\nisready");
    const std::string startUpAndReady = engine.readThrough("readyok\n");
    EXPECT_EQ(occurrences(startUpAndReady, failure), 2);
    EXPECT_THAT(startUpAndReady, HasSubstr("*** Opening Book Positions: 0\n"));
    engine.send("go wtime 1000 btime 1000");
    EXPECT_TRUE(answerIsLegal());

    // The second attempt comes in the middle of a game and is told once, right before readyok. The
    // position must survive it, which the next search checks.
    engine.send("setoption name BookFile value hollow.book\nisready");
    EXPECT_THAT(engine.readThrough("readyok\n"), EndsWith(failure + "readyok\n"));
    engine.send("go wtime 1000 btime 1000");
    EXPECT_TRUE(answerIsLegal());
}
#endif

} // namespace
} // namespace torva
