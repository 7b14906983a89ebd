#pragma once

#include <optional>
#include <string_view>

namespace torva {

// Writes the text at once and in one piece, so two threads never mix within it. If nobody reads
// standard output any more, the process ends.
void writeStdout(std::string_view text);

// On a terminal, shows a row that the next output replaces. Pipes and files do not get it.
void showTransientRow(std::string_view row);

// Writes the text and ends the process before any other thread can write behind it.
[[noreturn]] void exitWithMessage(std::string_view text, int exitCode);

// Waits until there is input. False if standard output was closed meanwhile: the peer has gone.
bool awaitStdin();

// Reads without a buffer, so whoever reads next gets the next byte. Nothing at the end of input.
std::optional<char> readStdinByte();

} // namespace torva
