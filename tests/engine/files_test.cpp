// Files that the engine is given by name.

#include "support/engine_process.h"
#include "support/matchers.h"

namespace torva {
namespace {

TEST(NamedFiles, APipeOrADirectoryIsRefusedAtOnce) {
    for (const auto& [making, kind] :
         {std::pair{"mkfifo", "a named pipe"}, {"mkdir", "a directory"}}) {
        const EngineDirectory directory("BOOK=odd LOGFILE=odd");
        directory.write("commands",
                        "xboard\nnew\nresult 1-0\nload odd\ncreatebook odd new.book 4\nquit\n");
        const auto [exitCode, output] = runCommand(
            std::string(making) + " odd; " + boundedEngineCommand + " <commands", directory.path());

        const std::string refusal = std::string("odd is ") + kind + ", not a regular file";
        EXPECT_EQ(occurrences(output, "PLAYER: Error loading book file: " + refusal +
                                          ". Opening Book Off.\n"),
                  2);
        EXPECT_THAT(output, HasSubstr("Error: the game is not logged: " + refusal + "\n"));
        EXPECT_THAT(output, HasSubstr("Error: " + refusal + "\nLoaded Games: 0\n"));
        EXPECT_THAT(output, HasSubstr("BOOKMAKE: Error: " + refusal + "\n"));
        EXPECT_EQ(exitCode, 0);
    }
}

} // namespace
} // namespace torva
