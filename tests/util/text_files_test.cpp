/*
 * Pins down how files are split into lines and how settings are read from them, with real files in
 * scratch directories. The reader's tests cover line ends, the end of the buffer and the longest
 * line. Those of the settings cover what a line may hold and the exact text of each refusal.
 */
#include "support/matchers.h"
#include "support/scratch_directory.h"
#include "util/buffered_reader.h"
#include "util/settings_store.h"
#include "util/text.h"

namespace torva {
namespace {

using Lines = std::vector<std::string>;

// Drains the reader until hasMoreInput() is false, and fails the test if a problem was noted on
// the way.
Lines linesOf(const std::string& contents) {
    const ScratchDirectory directory;
    BufferedReader reader;
    EXPECT_TRUE(reader.open(directory.write("file", contents)));
    Lines lines;
    while (reader.hasMoreInput()) lines.push_back(reader.readLine());
    EXPECT_FALSE(reader.problem());
    return lines;
}

TEST(BufferedReader, SplitsLinesWhereverTheBufferEnds) {
    const std::string longLine(40000, 'x');
    // With "\r\n" behind these, the \r is byte 16384 and the \n byte 16385. A buffer that ends
    // between the two must still see one line end.
    const std::string fillsBuffer(16383, 'x');
    // A lone \r ends a line as well, so "d\r\re" has an empty line in the middle. Empty contents
    // give one empty line, and \x1a ends the input, with the rest of its line and the lines after
    // it dropped.
    const std::pair<std::string, Lines> cases[]{
        {"", {""}},
        {"A=B\n", {"A=B"}},
        {"a\r\nb\rc\n\nd\r\re\r", {"a", "b", "c", "", "d", "", "e"}},
        {longLine + "\nend", {longLine, "end"}},
        {fillsBuffer + "\r\nend", {fillsBuffer, "end"}},
        {fillsBuffer + "\r\rend", {fillsBuffer, "", "end"}},
        {fillsBuffer + "\r", {fillsBuffer}},
        {fillsBuffer + "\n", {fillsBuffer, ""}},
        {"kept\x1a lost\n" + longLine, {"kept"}},
    };
    for (const auto& [contents, lines] : cases) EXPECT_EQ(linesOf(contents), lines);
}

TEST(BufferedReader, StopsAtALineLongerThanAnInputLine) {
    const std::string longest(longestLine, 'x');
    EXPECT_EQ(linesOf(longest + "\nend"), (Lines{longest, "end"}));

    const ScratchDirectory directory;
    BufferedReader reader;
    ASSERT_TRUE(reader.open(directory.write("long", "first\n" + longest + "x\nlast\n")));
    EXPECT_EQ(reader.readLine(), "first");
    // The line that is one byte too long comes back empty and ends the input, so "last" is not
    // reached; the reason is left in problem().
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_FALSE(reader.hasMoreInput());
    EXPECT_EQ(reader.problem().text,
              directory.path("long") + " has a line longer than 1048576 bytes");
}

TEST(SettingsStore, KeepsNamesAndValuesAsWritten) {
    const ScratchDirectory directory;
    SettingsStore store;
    FileProblem problem;
    ASSERT_TRUE(store.loadConfigFile(
        directory.write("cfg", "# A=1\n\nSIZE=32\r\nSIZE=64\nKIND==uci=x\nPONDER = true\nlast=1"),
        problem));
    EXPECT_EQ(store.getSetting("SIZE"), "64");
    // Several = in a row separate like one, and the value stops at the next: "KIND==uci=x" gives
    // "uci".
    EXPECT_EQ(store.getSetting("KIND"), "uci");
    // Blanks around the = belong to the name and the value, so "PONDER" without its blank is
    // unknown below.
    EXPECT_EQ(store.getSetting("PONDER "), " true");
    EXPECT_EQ(store.getSetting("last"), "1");
    for (const char* name : {"PONDER", "LAST", "# A"}) EXPECT_EQ(store.getSetting(name), "unknown");
}

TEST(SettingsStore, RefusesBadLinesAndUnreadableFiles) {
    const ScratchDirectory directory;
    SettingsStore store;
    FileProblem problem;
    const std::string file = directory.path("cfg");
    const std::pair<const char*, std::string> cases[]{
        {" ", "line 1 of " + file + " is not KEY=VALUE"},
        {"# A\n\nA=", "line 3 of " + file + " gives A no value"},
        {"A=1\r\nBOOK==", "line 2 of " + file + " gives BOOK no value"},
        {"BOOK= \t", "line 1 of " + file + " gives BOOK no value"},
        {"=B", "line 1 of " + file + " is not KEY=VALUE"},
        {"==", "line 1 of " + file + " is not KEY=VALUE"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_FALSE(store.loadConfigFile(directory.write("cfg", text), problem)) << text;
        EXPECT_EQ(problem.text, fault);
    }
    EXPECT_FALSE(store.loadConfigFile(directory.path("missing"), problem));
    EXPECT_TRUE(problem.missing);
    // Without a name, path() is the directory itself.
    EXPECT_FALSE(store.loadConfigFile(directory.path(), problem));
    EXPECT_THAT(problem.text, EndsWith(" is a directory, not a regular file"));
}

} // namespace
} // namespace torva
