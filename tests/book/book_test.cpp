/*
 * Builds opening books from small PGN texts and checks the files, the lookups and the moves picked
 * from them. A test writes its games into a scratch directory, has Engine::createBook turn them
 * into a book file, and reads that file back through OpeningBook or decodeBook. Other tests skip
 * the build and write encoded or hand-made bytes instead, to reach records that a build would not
 * give. The fixture's book answers only from its last load, so a load comes before the lookups,
 * and one that fails leaves nothing of the book before it.
 */
#include "app/engine.h"
#include "book/book_file.h"
#include "book/opening_book.h"
#include "pgn/reader.h"
#include "support/book_walk.h"
#include "support/chess.h"
#include "support/matchers.h"
#include "support/process.h"
#include "support/scratch_directory.h"
#include "util/random.h"
#include "util/text.h"

#include <filesystem>
#include <sstream>

#include <malloc.h>

namespace torva {
namespace {

// The spaces only group the digits for the reader: a token is taken two digits at a time, so
// "00EFCCBA" gives the four bytes 00 EF CC BA. A group needs an even number of digits, since a
// lone last digit would become a byte of its own.
std::string fromHex(std::string_view text) {
    std::string bytes;
    for (const std::string& group : tokenize(text)) {
        for (std::size_t i = 0; i < group.size(); i += 2) {
            bytes += static_cast<char>(std::stoi(group.substr(i, 2), nullptr, 16));
        }
    }
    return bytes;
}

// Holds nothing if the bytes are refused, which is not the same as a book without positions.
std::optional<BookMap> decoded(const std::string& bytes) {
    std::istringstream input(bytes);
    return decodeBook(input);
}

// The position after 1. e4 has the lower key, and so comes before the start position.
const std::string smallBook =
    fromHex("00EFCCBA "
            "00000000 E0EAB31024C66B82 02000000 02000000 34240000 01000000 32220000 01000000 "
            "00000000 8908A5F7BF9621EF 02000000 03000000 0C1C0000 02000000 06150100 01000000 "
            "FFFFFFFF");
// Just the magic number and the end marker, so a test can cut it at bookMagicSize and put records
// of its own in between.
const std::string emptyBook = fromHex("00EFCCBA FFFFFFFF");

class Book : public testing::Test {
protected:
    // Returns what the build prints, not whether it worked: a test judges that by the text and by
    // the files left in the directory.
    std::string build(const std::string& pgnName, int plies, const std::string& bookName = "book") {
        return outputOf(
            [&] { Engine::createBook(directory.path(pgnName), directory.path(bookName), plies); });
    }

    // A failed ASSERT_TRUE leaves only this function, so the calling test goes on, already marked
    // as failed, with a book that holds nothing.
    void loadForStartPosition(const BookPosition& position) {
        ASSERT_TRUE(book.load(directory.write("book", encodeBook({{start.zobristKey, position}})),
                              problem));
    }

    // Reads the text in the start position, so a reply by Black needs moveFrom with a board of its
    // own.
    Move move(const char* text) const { return moveFrom(text, start); }

    // A draft left behind would be one more.
    std::size_t fileCount() const {
        // The default-made iterator marks the end. Counting uses up the iterator, so a new one is
        // made for each call.
        const std::filesystem::directory_iterator files(directory.path());
        return static_cast<std::size_t>(std::distance(files, {}));
    }

    const Board start = Board::initialPosition();
    ScratchDirectory directory;
    OpeningBook book;
    FileProblem problem;
};

TEST_F(Book, IsBuiltByteForByteAndReadBack) {
    directory.write("pgn", "1. e4 e5 2. Nf3 1-0\n1. Nf3 *\n1. e4 c5 0-1\n");
    // An older book may be overwritten, even one without positions; a target that is no book is
    // refused, as a later test shows.
    directory.write("book", emptyBook);
    EXPECT_EQ(build("pgn", 2), "BOOKMAKE: Loading Game File\nBOOKMAKE: Creating Book\n"
                               "BOOKMAKE: Committing book to disk\nBOOKMAKE: Done.\n");
    EXPECT_EQ(directory.read("book"), smallBook);

    ASSERT_TRUE(book.load(directory.path("book"), problem));
    EXPECT_EQ(book.findPosition(start), (BookPosition{{{move("e4"), 2}, {move("Nf3"), 1}}, 3}));
    // With a limit of 2 plies, 2. Nf3 in the first game is the third ply and is not filed, so the
    // position it was played in has no entry.
    EXPECT_FALSE(book.findPosition(boardAfter("e4 e5")));
}

// A move is listed where it was first played in a walk that takes every game a ply at a time.
TEST_F(Book, MergesTranspositionsAndListsEarlierPliesFirst) {
    // The knights go home again, so the first game meets the start position a second time at its
    // fifth ply and plays d4 there. With the second game's d4 that makes 2, and the visits are
    // three first plies and one return, 4 in all.
    directory.write("pgn", "1. Nf3 Nf6 2. Ng1 Ng8 3. d4 *\n1. d4 *\n1. e4 *\n");
    build("pgn", 2'000'000'000);
    ASSERT_TRUE(book.load(directory.path("book"), problem));
    EXPECT_EQ(book.findPosition(start),
              (BookPosition{{{move("Nf3"), 1}, {move("d4"), 2}, {move("e4"), 1}}, 4}));
}

TEST_F(Book, ManyGamesAreFiledAsAWalkByPliesWouldFileThem) {
    RandomGenerator generator(7);
    std::string pgn;
    GameRecord game;
    game.result = unfinishedResult;
    for (int i = 0; i < 3000; ++i) {
        // Asks for 1 to 40 plies, so the limit of 30 used below can cut the longer games and
        // leaves the shorter ones whole.
        game.moves = randomGame(generator, 1 + static_cast<int>(generator.next() % 40));
        pgn += game.toPgn();
    }
    // The moves as the file gives them, since a move's word holds more than its squares.
    std::vector<GameRecord> records;
    ASSERT_TRUE(loadPgnFile(directory.write("pgn", pgn), records, problem, {}));

    build("pgn", 30);
    std::istringstream file(directory.read("book"));
    EXPECT_EQ(decodeBook(file), bookByWalking(records, 30));
}

TEST_F(Book, ABuildWithNothingToFileLeavesTheBook) {
    const std::string loading = "BOOKMAKE: Loading Game File\n";
    const std::string pliesRefused = "BOOKMAKE: Error: The ply limit must be a positive number\n";
    const std::string noGames = "BOOKMAKE: Error: No games in " + directory.path("pgn") + "\n";
    // The book is made as the games are read, and their faults are told as they are met.
    const std::string noMoves = "BOOKMAKE: Creating Book\nERROR: BAD MOVE: 0-0\n"
                                "BOOKMAKE: Error: No moves in the games of " +
                                directory.path("pgn") + "\n";
    // The ply limit is checked before anything is loaded, so 0 and -1 do not even bring the
    // loading line. Moves without a result make no game, while a lone "1-0" is a game without
    // moves, which gets as far as the making of the book.
    const std::tuple<std::string, int, std::string> cases[]{
        {"1. e4 *", 0, pliesRefused},
        {"1. e4 *", -1, pliesRefused},
        {"", 10, loading + noGames},
        {"[Event \"none\"]\n1. e4", 10, loading + noGames},
        {"1-0\n1. 0-0 0-1\n", 10, loading + noMoves},
    };
    directory.write("book", smallBook);
    for (const auto& [text, plies, output] : cases) {
        directory.write("pgn", text);
        EXPECT_EQ(build("pgn", plies), output);
    }
    EXPECT_EQ(directory.read("book"), smallBook);
    EXPECT_EQ(fileCount(), 2);
}

TEST_F(Book, AFailedBuildNamesTheFileAndLosesNothing) {
    const std::pair<const char*, std::string> files[]{
        {"book", smallBook}, {"pgn", "1. e4 *"}, {"cfg", "BOOK=book\n"}, {"empty", ""}};
    for (const auto& [name, text] : files) directory.write(name, text);
    const auto path = [&](const char* name) { return directory.path(name); };
    // Games, target and expected error. "./pgn" is the game file under another spelling, which a
    // comparison of the two names as text would miss.
    const std::array<std::string, 3> cases[]{
        {"missing", "book",
         "cannot open " + path("missing") + ": does not exist\nBOOKMAKE: Error: Cannot read " +
             path("missing")},
        {".", "book", path(".") + " is a directory, not a regular file"},
        {"pgn", "./pgn", "The book would overwrite " + path("pgn")},
        {"pgn", "cfg", path("cfg") + " is not a book, and is left as it is"},
        {"pgn", "empty", path("empty") + " is not a book, and is left as it is"},
        {"pgn", ".", path(".") + " is a directory, not a regular file"},
    };
    for (const auto& [pgn, target, error] : cases) {
        EXPECT_THAT(build(pgn, 4, target), EndsWith("BOOKMAKE: Error: " + error + "\n"));
    }
    for (const auto& [name, text] : files) EXPECT_EQ(directory.read(name), text) << name;
    EXPECT_EQ(fileCount(), std::size(files));
}

// The draft is made before the games are read, which can take long: none of them is read, so none
// of their faults is told.
TEST_F(Book, ABookThatCannotBeWrittenIsFoundBeforeTheGames) {
    directory.write("pgn", "1. e4 e4 *\n");
    std::filesystem::create_symlink("gone", directory.path("dangling"));
    const std::pair<const char*, std::string> cases[]{
        {"no/book", "cannot create " + directory.path("no/book") + ": its folder does not exist"},
        {"dangling", directory.path("dangling") + " is a link to gone, which does not exist"},
    };
    // Within the loop, problem is the expected text and hides the fixture's member of that name.
    for (const auto& [target, problem] : cases) {
        const std::string output = build("pgn", 4, target);
        EXPECT_THAT(output, StartsWith("BOOKMAKE: Loading Game File\nBOOKMAKE: Error: " + problem));
        EXPECT_THAT(output,
                    EndsWith("\nBOOKMAKE: Error: Cannot write " + directory.path(target) + "\n"));
        // The loading line, the reason and the final error. A fourth line would be the bad move
        // e4, told only once the games are read.
        EXPECT_EQ(occurrences(output, "\n"), 3) << output;
    }
    // The game file and the link itself: the file that the link points to has not been created
    // either.
    EXPECT_EQ(fileCount(), 2);
}

TEST_F(Book, ATruncatedOrForeignFileLeavesTheBookEmpty) {
    // Tries 0 to 79 of the 80 bytes. A cut between two records leaves whole records, but no end
    // marker, and so is refused as well.
    for (std::size_t size = 0; size < smallBook.size(); ++size) {
        EXPECT_FALSE(decoded(smallBook.substr(0, size))) << size;
        EXPECT_FALSE(book.load(directory.write("book", smallBook.substr(0, size)), problem))
            << size;
    }
    // The record claims FFFFFF7F moves, which is 2147483647 with the low byte first, and the file
    // ends without one. The count has to be held against what the file really has.
    EXPECT_FALSE(decoded(fromHex("00EFCCBA 00000000 0100000000000000 FFFFFF7F 01000000 FFFFFFFF")));

    // A good book is loaded first, so that a size of 0 afterwards shows that the failed load has
    // dropped it.
    ASSERT_TRUE(book.load(directory.write("book", smallBook), problem));
    EXPECT_FALSE(book.load(directory.write("book", "not a book"), problem));
    EXPECT_EQ(book.size(), 0);
}

TEST_F(Book, AKeyThatComesTwiceCollectsItsMoves) {
    // Three records share key 1. The second has a move count of FFFFFFFF, which is -1 and reads as
    // no moves. The two entries for e4 stay apart, with 2 and 3, and the visits are the 9 of the
    // last record, not 5 or 6. The first word of a record, 7 or 0 here, makes no difference.
    EXPECT_EQ(
        decoded(fromHex("00EFCCBA 07000000 0100000000000000 01000000 05000000 0C1C0000 02000000 "
                        "00000000 0100000000000000 FFFFFFFF 06000000 "
                        "00000000 0100000000000000 01000000 09000000 0C1C0000 03000000 FFFFFFFF")),
        (BookMap{{1, {{{move("e4"), 2}, {move("e4"), 3}}, 9}}}));
}

// The records of a book file, without its magic number and its end marker.
std::string recordsOf(const BookMap& positions) {
    const std::string bytes = encodeBook(positions);
    // The end marker is as long as the magic number, so twice that size comes off.
    return bytes.substr(bookMagicSize, bytes.size() - 2 * bookMagicSize);
}

// A key collects the moves of all its records, and the visits of the last, whether they follow
// each other or not.
TEST_F(Book, RecordsOutOfOrderOrTwiceAreLookedUpAsTheFileGivesThem) {
    const Board afterE4 = boardAfter("e4");
    const std::string first = recordsOf({{start.zobristKey, {{{move("e4"), 2}}, 5}}});
    const std::string second = recordsOf({{start.zobristKey, {{{move("d4"), 3}}, 9}}});
    const std::string other =
        recordsOf({{afterE4.zobristKey, {{{moveFrom("e5", afterE4), 1}}, 1}}});
    // The first order puts another key between the two records of the start position, the second
    // has them side by side. Both must give the same two positions out of three records.
    for (const std::string& records : {first + other + second, other + first + second}) {
        const std::string bytes =
            emptyBook.substr(0, bookMagicSize) + records + emptyBook.substr(bookMagicSize);
        ASSERT_TRUE(book.load(directory.write("book", bytes), problem));
        EXPECT_EQ(book.size(), 2);
        EXPECT_EQ(book.findPosition(start), (BookPosition{{{move("e4"), 2}, {move("d4"), 3}}, 9}));
        EXPECT_EQ(book.findPosition(afterE4), (BookPosition{{{moveFrom("e5", afterE4), 1}}, 1}));
        EXPECT_FALSE(book.findPosition(boardAfter("d4")));
    }
}

#ifndef TORVA_SANITIZED // The sanitizers keep their own account of the heap.
// What the heap holds, in bytes.
std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped apart from the rest of the heap and counted in a figure of their
    // own, so the two are added.
    return heap.uordblks + heap.hblkhd;
}

// A tree of positions took seven times the file; held flat, a book takes less than its file.
TEST_F(Book, TakesLessMemoryThanItsFile) {
    directory.write("pgn", randomGamesPgn(1000, 80));
    build("pgn", 8);
    // Taken before the heap is first measured, so that the text read here is freed by then and
    // does not blur the difference.
    const std::size_t fileSize = directory.read("book").size();

    const std::size_t before = heapInUse();
    ASSERT_TRUE(book.load(directory.path("book"), problem));
    const std::size_t held = heapInUse() - before;
    EXPECT_GT(book.size(), 3000);
    EXPECT_LE(held, fileSize);
}
#endif

TEST_F(Book, TheHighestDrawWinsAndTheFirstWinsATie) {
    // Seeded with 125, the generator draws 446, 7782 and 26035.
    loadForStartPosition({{{move("e4"), 10}, {move("d4"), 8}, {move("c4"), 10}}, 28});
    // Modulo the counts 10, 8 and 10 the draws leave 6, 6 and 5: e4 and d4 tie, and e4 is listed
    // first. With d4 at 100 below, its draw leaves 82 and wins.
    EXPECT_EQ(book.pickMove(start, 125), move("e4"));
    loadForStartPosition({{{move("e4"), 10}, {move("d4"), 100}, {move("c4"), 10}}, 120});
    EXPECT_EQ(book.pickMove(start, 125), move("d4"));
}

TEST_F(Book, ADamagedEntryIsNeverPlayed) {
    // Four entries that must not be played: castling with the pieces still between king and rook,
    // a word that is no move, a count of zero and a negative count.
    BookPosition position{
        {{Move::castling(KingSide), 50}, {Move(0xFFFFFFFF), 50}, {move("d4"), 0}, {move("c4"), -5}},
        0};
    loadForStartPosition(position);
    EXPECT_EQ(book.pickMove(start, 125), noMove);

    position.moves.push_back({move("e4"), 1});
    loadForStartPosition(position);
    EXPECT_EQ(book.pickMove(start, 125), move("e4"));
    // The listing drops the two moves that cannot be played here but keeps d4 and c4 despite their
    // counts. With 0 visits there is nothing to divide by, and the shares are given as 0%.
    EXPECT_EQ(book.findPosition(start).value_or(position).formatListing(start),
              " Move: d4 Prob: 0%\n Move: c4 Prob: 0%\n Move: e4 Prob: 0%\n");
}

TEST_F(Book, BothListingsGiveTheSameShares) {
    const BookPosition position{{{move("e4"), 61}, {move("d4"), 29}, {move("c4"), 10}}, 100};
    // The short form leaves out c4 with its 10%, which the listing below still gives.
    EXPECT_EQ(position.formatCandidates(start), "( e4(61%) d4(29%) )");
    EXPECT_EQ(position.formatListing(start),
              " Move: e4 Prob: 61%\n Move: d4 Prob: 29%\n Move: c4 Prob: 10%\n");
}

TEST_F(Book, TheBuildFailsOnABadMoveInTheOpeningLines) {
    directory.write("pgn", "1. e4 e4 *\n");
    // The shell runs in the scratch directory and expands $PWD to it, which makes the book's path
    // absolute. The engine by itself finishes a build over such a game, so it is the script that
    // has to fail.
    const auto [exitCode, output] = runCommand(
        "'" TORVA_CMAKE "' -DENGINE='" TORVA_ENGINE
        "' -DGAMES=pgn -DBOOK=\"$PWD/book\" -P '" TORVA_SOURCE_DIR "/cmake/BuildBook.cmake'",
        directory.path());
    EXPECT_NE(exitCode, 0);
    EXPECT_THAT(output, HasSubstr("BAD MOVE: e4"));
}

} // namespace
} // namespace torva
