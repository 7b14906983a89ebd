/*
 * Checks how files are opened, appended to and replaced, and how failures are worded. The tests
 * run on real files, links, folders, a pipe and devices, and compare the exact text of each
 * problem as well as the contents left behind. Counting the entries of the scratch folder shows
 * whether a draft was left over. One test runs the reasons for many error numbers through a model
 * of how xboard reads lines, and another cuts a write short with a file size limit.
 */
#include "platform/files.h"
#include "support/matchers.h"
#include "support/scratch_directory.h"
#include "support/xboard_reading.h"
#include "util/text.h"

#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>

namespace torva {
namespace {

TEST(Files, ReplacingGoesThroughALinkAndLeavesNoDraft) {
    const ScratchDirectory directory;
    std::filesystem::create_symlink(directory.write("real", "old"), directory.path("link"));
    // Owner-only permissions with the execute bit are not what a new file normally gets, so
    // finding them afterwards shows that they were carried over to the new contents.
    std::filesystem::permissions(directory.path("real"), std::filesystem::perms::owner_all);

    FileProblem problem;
    EXPECT_TRUE(replaceFile(directory.path("link"), "new", problem));
    EXPECT_FALSE(problem);
    EXPECT_EQ(std::filesystem::status(directory.path("real")).permissions(),
              std::filesystem::perms::owner_all);
    EXPECT_EQ(directory.read("real"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(directory.path("link")));
    // Two entries, the file and its link; a draft left behind would be a third.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 2);
}

TEST(Files, OnlyRegularFilesAreReplacedAndARefusalSaysWhy) {
    const ScratchDirectory directory;
    std::filesystem::create_directory(directory.path("folder"));
    // The target is relative and does not exist. The refusal quotes it as the link holds it.
    std::filesystem::create_symlink("gone", directory.path("dangling"));
    const std::pair<std::string, std::string> cases[]{
        {"folder", " is a directory, not a regular file"},
        {"dangling", " is a link to gone, which does not exist"},
        {"missing/file", ": its folder does not exist"},
    };
    for (const auto& [name, reason] : cases) {
        FileProblem problem;
        EXPECT_FALSE(replaceFile(directory.path(name), "text", problem)) << name;
        // Just the end is compared, which leaves open the words before the path.
        EXPECT_THAT(problem.text, EndsWith(directory.path(name) + reason)) << name;
    }
    // The folder and the link are still the two entries, so the refusals neither created a file
    // nor left a draft.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 2);
}

// Parts are written to a draft, which only a commit puts in the file's place.
TEST(Files, AReplacementWithoutCommitLeavesTheFile) {
    const ScratchDirectory directory;
    const std::string file = directory.write("file", "old");
    {
        // The replacement goes out of scope without a commit, which must remove its draft and
        // leave one entry in the folder.
        FileReplacement replacement(file);
        EXPECT_TRUE(replacement.write("ne"));
        EXPECT_TRUE(replacement.write("w"));
    }
    EXPECT_EQ(directory.read("file"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);

    FileReplacement replacement(file);
    // The && order matters: commit is reached only if both parts were written, so a partial draft
    // cannot take the file's place.
    EXPECT_TRUE(replacement.write("ne") && replacement.write("w") && replacement.commit());
    EXPECT_EQ(directory.read("file"), "new");
}

TEST(Files, OnlyARegularFileIsOpened) {
    const ScratchDirectory directory;
    const std::string file = directory.write("file", "text");
    std::filesystem::create_directory(directory.path("folder"));
    const std::string folder = directory.path("folder");
    const std::string missing = directory.path("missing");
    const std::string link = directory.path("link");
    std::filesystem::create_symlink("nowhere/gone", link);
    const std::string fifo = directory.path("fifo");
    // Opening a pipe for reading in the ordinary way waits for a writer, so without a check of the
    // file's kind this test would hang. Likewise /dev/zero would supply bytes without end.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // An empty problem means that the file opens. The flag marks what does not exist, which
    // includes a link to nowhere but not things of the wrong kind.
    const std::pair<std::string, FileProblem> cases[]{
        {file, {}},
        {missing, {"cannot open " + missing + ": does not exist", true}},
        {link, {link + " is a link to nowhere/gone, which does not exist", true}},
        {folder, {folder + " is a directory, not a regular file"}},
        {fifo, {fifo + " is a named pipe, not a regular file"}},
        {"/dev/zero", {"/dev/zero is a device, not a regular file"}},
        {"/dev/null", {"/dev/null is a device, not a regular file"}},
    };
    for (const auto& [path, problem] : cases) {
        // Reading is checked before appending, because the append creates the missing file and
        // lengthens the existing one. The buffer of 8 has room for more than the 4 bytes of the
        // file, so the count is the file's own length.
        InputFile input(path);
        std::array<char, 8> buffer{};
        EXPECT_EQ(input.read(buffer), problem ? 0 : 4) << path;
        EXPECT_EQ(input.problem().text, problem.text);
        EXPECT_EQ(input.problem().missing, problem.missing);

        // Appending creates a missing file, fails as opening does through a link to nowhere, and
        // keeps nothing in the null device.
        const bool appendable = !problem || path == missing || path == "/dev/null";
        FileProblem appending;
        EXPECT_EQ(appendToFile(path, "more", appending), appendable) << path;
        EXPECT_EQ(appending.text, appendable ? "" : problem.text) << path;
    }
    EXPECT_EQ(directory.read("file"), "textmore");
    EXPECT_EQ(directory.read("missing"), "more");

    // Appending creates a file but not its folder.
    const std::string inMissingFolder = directory.path("nowhere/file");
    FileProblem appending;
    EXPECT_FALSE(appendToFile(inMissingFolder, "more", appending));
    EXPECT_EQ(appending.text, "cannot open " + inMissingFolder + ": its folder does not exist");
}

// A reason goes into lines such as these, at start-up and in the middle of a game.
TEST(Files, NoReasonIsMisreadByXboard) {
    std::string lines;
    // Numbers without a meaning on this system are included, since they too need a reason that
    // xboard does not misread. With three uses each, 256 numbers give 768 reasons and twice as
    // many lines.
    for (int error = 0; error < 256; ++error) {
        for (const FileUse use : {FileUse::Reading, FileUse::Writing, FileUse::Creating}) {
            const std::string reason = describeFileError(error, use);
            lines += "PLAYER: Error: cannot open torva.book: " + reason + "\n" +
                     "Error: the game is not logged: cannot write games.pgn: " + reason + "\n";
        }
    }
    EXPECT_THAT(linesThatXboardMisreads(lines), IsEmpty());

    // As the system puts them, some are.
    const std::string systemWords[]{
        "PLAYER: Error: cannot open torva.book: No such file or directory",
        "PLAYER: Error: cannot open torva.book: Permission denied",
        "Error: the game is not logged: cannot write games.pgn: Illegal seek",
        "Error: the game is not logged: cannot write games.pgn: Connection timed out"};
    // This is the counter-check: if the model flagged nothing at all, the empty result above would
    // prove nothing.
    EXPECT_THAT(linesThatXboardMisreads(join(systemWords, "\n")), ElementsAreArray(systemWords));
}

// The size limit stands in for a full disk, which it resembles: a write stops part way.
TEST(Files, AnAppendThatDoesNotFitIsTakenBackWhole) {
    const ScratchDirectory directory;
    const std::string log = directory.write("log", "first\n");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit unlimited = limit;
    // The file holds 6 bytes and the addition has 7, so 4 of them fit before the limit of 10.
    // Those 4 must be taken off again. Lowering just the soft limit allows the old value to be
    // restored without privileges.
    limit.rlim_cur = 10;

    FileProblem problem;
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool appended = appendToFile(log, "second\n", problem);
    // Restored before the checks, so that the limit does not also apply to what the test framework
    // or later tests write.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_FALSE(appended);
    EXPECT_EQ(problem.text, "cannot write " + log + ": File too large");
    EXPECT_EQ(directory.read("log"), "first\n");

    // A later append follows the old contents directly, with no piece of the failed one between
    // them.
    EXPECT_TRUE(appendToFile(log, "second\n", problem));
    EXPECT_EQ(directory.read("log"), "first\nsecond\n");
}

} // namespace
} // namespace torva
