/*
 * Checks the text that buildVersionText makes of a SystemInfo, with and without a Windows version.
 */
#include "app/engine.h"
#include "support/matchers.h"

namespace torva {
namespace {

TEST(Version, UsesTheSystemsOwnNameUnlessItIsWindows) {
    // Memory is cut down to whole millions of bytes: 25'000'999'999 gives 25000MB, and 999'999
    // gives 0MB.
    SystemInfo system{std::nullopt, "Linux 6.1", true, false, 25'000'999'999, 999'999};
    EXPECT_EQ(Engine::buildVersionText(system),
              "Torvahollen v1.6t-Ferrovault XQ by Quorrendale\n"
              "OS: [Linux 6.1] CPU: [MMX: Yes SSE2: No] MEM: [25000MB Total 0MB Avail]");

    // A version without a known name, as 6.0 here, leaves the brackets empty.
    const std::pair<WindowsVersion, const char*> cases[]{
        {{4, 0}, "[Windows NT 4.0]"}, {{5, 0}, "[Windows 2000]"}, {{6, 0}, "[]"},
        {{5, 1}, "[Windows XP]"},     {{4, 90}, "[Windows Me]"},
    };
    for (const auto& [version, name] : cases) {
        system.windowsVersion = version;
        EXPECT_THAT(Engine::buildVersionText(system), HasSubstr(name));
    }
}

} // namespace
} // namespace torva
