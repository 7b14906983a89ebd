#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torva {

// The lines of the output that xboard takes for what they do not mean, as xboard 4.9 reads them,
// case and all. A line that holds "No such file", "Permission denied" or another of its phrases
// makes the engine one that failed to start, unless the line begins with "Error" or "Illegal move";
// an "Error" line that holds "llegal" refuses the last move, and one with "time" or "otim" tells
// xboard to send the clocks no more.
std::vector<std::string> linesThatXboardMisreads(std::string_view output);

} // namespace torva
