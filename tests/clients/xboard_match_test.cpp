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

} // namespace
} // namespace torva
