#pragma once

#include "board/board.h"

#include <optional>
#include <string>
#include <string_view>

namespace torva {

// The position, if the text is a FEN and a game can go on from it.
std::optional<Board> playablePosition(std::string_view fen);

// FEN as other programs read it, unlike Board::toFen.
std::string toStandardFen(const Board& board, int fullMoveNumber);

} // namespace torva
