#pragma once

#include "board/board.h"

#include <string>
#include <string_view>

namespace torva {

// Reads e2e4 or e7e8q; noMove if the text has another form, or names a1 twice. The move may be
// illegal.
Move parseCoordinateMove(std::string_view text, const Board& board);

// Castling is written as the king's move, for the side to move on the board.
std::string moveToCoordinate(Move move, const Board& board);

} // namespace torva
