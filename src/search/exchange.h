#pragma once

#include "board/board.h"

namespace torva {

// The material that the move wins if both sides go on capturing on its target square, cheapest
// piece first, for as long as it pays. The mover is worth what the move's piece code says, and an
// empty target counts as a pawn. Not for castling.
int staticExchange(const Board& board, Move move);

} // namespace torva
