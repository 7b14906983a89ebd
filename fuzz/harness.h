#pragma once

#include "board/board.h"

#include <string>
#include <string_view>

namespace torva {

// Each target defines this.
void fuzz(std::string_view input);

// Aborts, which libFuzzer reports together with the input.
void require(bool condition);

// The path of a file in memory that holds these bytes until the next call.
std::string fileHolding(std::string_view bytes);

// Requires that the move can be written, read back and played, and leaves a sound position.
void requireSoundMove(const Board& board, Move move);

} // namespace torva
