#include "platform/files.h"
#include "support/matchers.h"
#include "support/scratch_directory.h"

namespace torva {
namespace {

TEST(Files, ReplacingGoesThroughALinkAndLeavesNoDraft) {
    const ScratchDirectory directory;
    std::filesystem::create_symlink(directory.write("real", "old"), directory.path("link"));
    std::filesystem::permissions(directory.path("real"), std::filesystem::perms::owner_all);

    EXPECT_TRUE(replaceFile(directory.path("link"), "new"));
    EXPECT_EQ(std::filesystem::status(directory.path("real")).permissions(),
              std::filesystem::perms::owner_all);
    EXPECT_EQ(directory.read("real"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(directory.path("link")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 2);
}

TEST(Files, OnlyRegularFilesAreReplaced) {
    const ScratchDirectory directory;
    std::filesystem::create_directory(directory.path("folder"));
    EXPECT_FALSE(replaceFile(directory.path("folder"), "text"));
    std::filesystem::create_symlink("gone", directory.path("dangling"));
    EXPECT_FALSE(replaceFile(directory.path("dangling"), "text"));
    EXPECT_FALSE(replaceFile(directory.path("missing/file"), "text"));
}

} // namespace
} // namespace torva
