#pragma once

#include "board/types.h"

#include <bit>
#include <cstdint>
#include <iterator>

namespace torva {

// A set of squares: bit s stands for square s.
using Bitboard = std::uint64_t;

inline constexpr Bitboard allSquares = ~Bitboard{0};

inline constexpr auto setMask = tabulate([](Square square) { return Bitboard{1} << square; });
inline constexpr auto clearMask = tabulate([](Square square) { return ~setMask[square]; });

// Like setMask, but empty for a square off the board.
constexpr Bitboard squareMask(Square square) {
    return isOnBoard(square) ? setMask[square] : 0;
}

constexpr Bitboard fileMask(int file) {
    return Bitboard{0x0101010101010101} << file;
}

constexpr Bitboard rankMask(int rank) {
    return Bitboard{0xFF} << (rank * boardWidth);
}

inline constexpr Bitboard backRanks = rankMask(Rank1) | rankMask(Rank8);

constexpr bool contains(Bitboard squares, Square square) {
    return ((squares >> square) & 1) != 0;
}

constexpr int popCount64(Bitboard squares) {
    return std::popcount(squares);
}

// The lowest square of the set; 64 if it is empty.
constexpr Square bitScanForward(Bitboard squares) {
    return std::countr_zero(squares);
}

constexpr Bitboard shiftedForward(Bitboard squares, Colour colour) {
    return colour == White ? squares << boardWidth : squares >> boardWidth;
}

constexpr Bitboard shiftedWest(Bitboard squares) {
    return (squares & ~fileMask(FileA)) >> 1;
}

constexpr Bitboard shiftedEast(Bitboard squares) {
    return (squares & ~fileMask(FileH)) << 1;
}

constexpr Bitboard besideSquares(Bitboard squares) {
    return shiftedWest(squares) | shiftedEast(squares);
}

// The squares that pawns of that colour attack from the given ones.
constexpr Bitboard pawnAttackSet(Bitboard pawns, Colour colour) {
    return besideSquares(shiftedForward(pawns, colour));
}

// Serves as its own iterator.
class SquareRange {
public:
    explicit constexpr SquareRange(Bitboard squares) : remaining(squares) {}

    constexpr SquareRange begin() const { return *this; }
    static constexpr std::default_sentinel_t end() { return {}; }

    constexpr Square operator*() const { return bitScanForward(remaining); }
    constexpr void operator++() { remaining &= remaining - 1; }
    constexpr bool operator==(std::default_sentinel_t /*end*/) const { return remaining == 0; }

private:
    Bitboard remaining;
};

// The squares of the set in ascending order, for a range for.
constexpr SquareRange bitboardSquares(Bitboard squares) {
    return SquareRange(squares);
}

} // namespace torva
