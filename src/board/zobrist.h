#pragma once

#include "board/types.h"

#include <cstdint>

namespace torva {

// A position's key is the XOR of one random key for each fact about it.
using Key = std::uint64_t;

extern ByKind<ByColour<BySquare<Key>>> pieceKeys;
extern std::array<Key, squareCount + 1> enPassantKeys;
extern ByColour<Key> sideKeys;
extern ByColour<ByWing<Key>> castlingKeys;

// Having no en-passant square has a key too.
inline Key enPassantKey(Square square) {
    return enPassantKeys[square + 1];
}

// Book files are indexed by these keys, so the seed and the drawing order must never change.
void initZobristKeys();

} // namespace torva
