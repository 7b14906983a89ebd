#pragma once

// The board's occupancy is also kept in three rotated layouts, in which the squares of a file or
// of a diagonal are neighbouring bits. A shift and a mask then cut out any line as a small number.

#include "board/bitboard.h"

#include <algorithm>

namespace torva {

// File h is the lowest byte and file a the highest, each from rank 1 upwards.
inline constexpr auto rotate90Index =
    tabulate([](Square square) { return (FileH - fileOf(square)) * boardWidth + rankOf(square); });

// The fifteen diagonals of one direction are numbered so that the middle one is the longest. They
// are packed in that order, each from its lowest rank upwards.
constexpr int diagonalLength(int diagonal) {
    return std::min(diagonal + 1, 2 * boardWidth - 1 - diagonal);
}

constexpr int diagonalShift(int diagonal) {
    int shift = 0;
    for (int earlier = 0; earlier < diagonal; ++earlier) shift += diagonalLength(earlier);
    return shift;
}

constexpr int diagA1H8Number(Square square) {
    return FileH - fileOf(square) + rankOf(square);
}

constexpr int diagH1A8Number(Square square) {
    return fileOf(square) + rankOf(square);
}

inline constexpr auto diagA1H8Length =
    tabulate([](Square square) { return diagonalLength(diagA1H8Number(square)); });
inline constexpr auto diagA1H8Shift =
    tabulate([](Square square) { return diagonalShift(diagA1H8Number(square)); });
inline constexpr auto diagA1H8Position =
    tabulate([](Square square) { return std::min(fileOf(square), rankOf(square)); });
inline constexpr auto diagA1H8Index =
    tabulate([](Square square) { return diagA1H8Shift[square] + diagA1H8Position[square]; });

inline constexpr auto diagH1A8Length =
    tabulate([](Square square) { return diagonalLength(diagH1A8Number(square)); });
inline constexpr auto diagH1A8Shift =
    tabulate([](Square square) { return diagonalShift(diagH1A8Number(square)); });
inline constexpr auto diagH1A8Position =
    tabulate([](Square square) { return std::min(FileH - fileOf(square), rankOf(square)); });
inline constexpr auto diagH1A8Index =
    tabulate([](Square square) { return diagH1A8Shift[square] + diagH1A8Position[square]; });

constexpr Bitboard lowBits(int count) {
    return (Bitboard{1} << count) - 1;
}

// A piece at the end of a line blocks nothing. Leaving the two ends out of a pattern changes no
// attack set, and keeps the table entries in use few enough for the processor's caches.
constexpr Bitboard innerBits(int lineLength) {
    return lowBits(lineLength - 1) & ~Bitboard{1};
}

inline constexpr auto diagA1H8Mask =
    tabulate([](Square square) { return innerBits(diagA1H8Length[square]); });
inline constexpr auto diagH1A8Mask =
    tabulate([](Square square) { return innerBits(diagH1A8Length[square]); });

// The occupied squares, in the plain layout and in the three rotated ones.
struct Occupancy {
    Bitboard allPieces = 0;
    Bitboard occupiedRotate90 = 0;
    Bitboard occupiedDiagH1A8 = 0;
    Bitboard occupiedDiagA1H8 = 0;

    constexpr void toggle(const Occupancy& squares) {
        allPieces ^= squares.allPieces;
        occupiedRotate90 ^= squares.occupiedRotate90;
        occupiedDiagH1A8 ^= squares.occupiedDiagH1A8;
        occupiedDiagA1H8 ^= squares.occupiedDiagA1H8;
    }

    constexpr bool isOccupied(Square square) const { return contains(allPieces, square); }

    // The blockers on each line through the square, as an index into the attack tables.
    constexpr Bitboard rankPattern(Square square) const {
        return (allPieces >> (rankOf(square) * boardWidth)) & innerBits(boardWidth);
    }
    constexpr Bitboard filePattern(Square square) const {
        return (occupiedRotate90 >> ((FileH - fileOf(square)) * boardWidth)) &
               innerBits(boardWidth);
    }
    constexpr Bitboard diagA1H8Pattern(Square square) const {
        return (occupiedDiagA1H8 >> diagA1H8Shift[square]) & diagA1H8Mask[square];
    }
    constexpr Bitboard diagH1A8Pattern(Square square) const {
        return (occupiedDiagH1A8 >> diagH1A8Shift[square]) & diagH1A8Mask[square];
    }

    constexpr bool operator==(const Occupancy&) const = default;
};

// Each square alone, in all four layouts.
inline constexpr auto squareOccupancy = tabulate([](Square square) {
    return Occupancy{setMask[square], setMask[rotate90Index[square]],
                     setMask[diagH1A8Index[square]], setMask[diagA1H8Index[square]]};
});

} // namespace torva
