#include "support/engine_process.h"
#include "support/matchers.h"
#include "util/text.h"

namespace torva {
namespace {

TEST(Clients, XboardRefereesAMatchBetweenBothProtocols) {
    // No flags are called: on a busy machine they would fall through no fault of the engine.
    const EngineDirectory directory;
    const auto match = runCommand("'" TORVA_SOURCE_DIR "/scripts/match' '" TORVA_ENGINE
                                  "' 2 0:03 -autoCallFlag false",
                                  directory.path());
    ASSERT_THAT(match.output, HasSubstr("final score"));

    // A game's last comment says how it ended.
    const std::string games = join(tokenize(directory.read("match.pgn"), " \n"));
    EXPECT_EQ(occurrences(games, "[Result "), 2);
    EXPECT_THAT(games, Not(ContainsRegex("[Ii]llegal|[Ff]orfeit|False|exit|\"\\*\"")));

    EXPECT_EQ(occurrences(directory.read("games.pgn"), "[Result "), 2);
    const auto extract = runCommand("pgn-extract -s games.pgn -o copy.pgn", directory.path());
    EXPECT_EQ(extract.output, "");
    EXPECT_EQ(occurrences(directory.read("copy.pgn"), "[Result "), 2);
}

// xboard waits without end for an engine that it takes for one that did not start, so the match
// is cut short before the tests give up on its output, and none of it is left running.
TEST(Clients, XboardPlaysAnEngineWhoseBookIsMissing) {
    const EngineDirectory directory("BOOK=none.bin");
    const auto match = runCommand("timeout 200 '" TORVA_SOURCE_DIR "/scripts/match' '" TORVA_ENGINE
                                  "' 1 0:02 -autoCallFlag false",
                                  directory.path());
    EXPECT_THAT(match.output, Not(HasSubstr("Failed to start")));
    ASSERT_THAT(match.output, HasSubstr("final score"));
    EXPECT_EQ(occurrences(directory.read("match.pgn"), "[Result "), 1);
}

} // namespace
} // namespace torva
