#pragma once

// The lookup tables. initEngineTables fills them at start-up; from then on they are only read.

#include "board/bitboard.h"

#include <array>
#include <cstdint>

namespace torva {

// Must run before any board is set up.
void initEngineTables();

enum Direction : std::int8_t {
    NoDirection = -1,
    NorthWest,
    NorthEast,
    North,
    South,
    SouthEast,
    SouthWest,
    West,
    East,
};

inline constexpr int directionCount = 8;
inline constexpr int patternCount = 256;

// Indexed by a square and the occupancy pattern of one line, or of two lines, through it.
template <typename T>
using ByPattern = std::array<T, patternCount>;
using LineTable = BySquare<ByPattern<Bitboard>>;
template <typename T>
using SliderTable = BySquare<ByPattern<ByPattern<T>>>;

extern BySquare<Bitboard> knightAttacks;
extern BySquare<Bitboard> kingAttacks;

inline constexpr ByColour<BySquare<Bitboard>> pawnAttacks{
    tabulate([](Square square) { return pawnAttackSet(setMask[square], White); }),
    tabulate([](Square square) { return pawnAttackSet(setMask[square], Black); })};

// A slider's attacks include the first blocker of each ray, whatever its colour.
extern LineTable rankAttacks;
extern LineTable fileAttacks;
extern LineTable diagA1H8Attacks;
extern LineTable diagH1A8Attacks;
extern SliderTable<Bitboard> rookAttacks;   // [square][rank][file]
extern SliderTable<Bitboard> bishopAttacks; // [square][a1-h8 diagonal][h1-a8 diagonal]

// The number of squares in the attack set of the same index.
extern SliderTable<std::uint8_t> rookMobility;
extern SliderTable<std::uint8_t> bishopMobility;

// The attacks on an empty board.
extern BySquare<Bitboard> rookLines;
extern BySquare<Bitboard> bishopLines;

// [from][to]: where the second square lies, seen from the first.
extern BySquare<BySquare<Direction>> rayDirection;

// The square itself and all squares beyond it in one direction.
extern BySquare<std::array<Bitboard, directionCount>> rayMask;

// [piece's square][enemy king's square][kind]: the bonus for closing in on the king.
extern BySquare<BySquare<ByKind<std::int8_t>>> squareProximity;

inline constexpr ByKind<int> pieceValues{100, 300, 300, 500, 900, 18000};

// Both tables are symmetric from top to bottom, and so serve both colours.
// clang-format off
inline constexpr BySquare<int> knightSquareBonus{
    -10, -5, -5, -5, -5, -5, -5, -10,
     -8,  0,  0,  3,  3,  0,  0,  -8,
     -8,  0, 10,  8,  8, 10,  0,  -8,
     -8,  0,  8, 10, 10,  8,  0,  -8,
     -8,  0,  8, 10, 10,  8,  0,  -8,
     -8,  0, 10,  8,  8, 10,  0,  -8,
     -8,  0,  0,  3,  3,  0,  0,  -8,
    -10, -5, -5, -5, -5, -5, -5, -10,
};

inline constexpr BySquare<int> bishopSquareBonus{
    -5, -5, -5, -5, -5, -5, -5, -5,
    -5, 10,  5,  8,  8,  5, 10, -5,
    -5,  5,  3,  8,  8,  3,  5, -5,
    -5,  3, 10,  3,  3, 10,  3, -5,
    -5,  3, 10,  3,  3, 10,  3, -5,
    -5,  5,  3,  8,  8,  3,  5, -5,
    -5, 10,  5,  8,  8,  5, 10, -5,
    -5, -5, -5, -5, -5, -5, -5, -5,
};
// clang-format on

} // namespace torva
