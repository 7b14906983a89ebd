/*
 * Sorts out the lines of engine output that xboard would misjudge, by their first words and the
 * phrases they hold, and keeps their order.
 */
#include "support/xboard_reading.h"

#include "util/text.h"

#include <algorithm>
#include <array>

namespace torva {

std::vector<std::string> linesThatXboardMisreads(std::string_view output) {
    constexpr std::array<std::string_view, 6> startFailures{"No such file", "Permission denied",
                                                            "not found",    "can't alloc",
                                                            "unknown host", "No remote directory"};
    // Without its first letter, "llegal" matches both "Illegal" and "illegal".
    constexpr std::array<std::string_view, 3> errorWords{"llegal", "time", "otim"};

    std::vector<std::string> misread;
    for (const std::string& line : tokenize(output, "\n")) {
        const auto holdsAny = [&](const auto& phrases) {
            return std::ranges::any_of(phrases, [&](std::string_view phrase) {
                return line.find(phrase) != std::string::npos;
            });
        };
        const bool error = line.starts_with("Error");
        const bool announced = error || line.starts_with("Illegal move");
        // "Error: not found" passes, but "Error: no time" is reported. "Illegal move: not found"
        // passes both tests, as the second looks at "Error" lines only.
        if ((!announced && holdsAny(startFailures)) || (error && holdsAny(errorWords))) {
            misread.push_back(line);
        }
    }
    return misread;
}

} // namespace torva
