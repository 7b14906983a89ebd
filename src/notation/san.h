#pragma once

#include "board/board.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

// Standard Algebraic Notation for a legal move of the board.
std::string moveToSan(Move move, const Board& board);

// The same, or "none" if the move is not legal on this board.
std::string moveToSanOrNone(Move move, const Board& board);

// The move that the text means; noMove if it cannot be read or fits several pieces. The move may
// be illegal.
Move resolveSan(std::string_view text, const Board& board);

// A line of play in pieces that each end in a blank: "7... ", "e5 ", "8. ", "Nf3 ".
std::vector<std::string> numberVariation(Board board, std::span<const Move> moves,
                                         int firstMoveNumber);

} // namespace torva
