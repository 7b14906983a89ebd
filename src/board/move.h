#pragma once

#include "board/types.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace torva {

// No pawn promotes to a pawn, so that code is free to mean "none".
inline constexpr PieceKind noPromotion = Pawn;

// A move as book files store it: four bytes for from, to, piece code and promotion. Castling has a
// code of its own in both square bytes. Move{} is no move.
class Move {
public:
    // The square bytes run over the board and the two castling codes.
    static constexpr int squareCodeCount = squareCount + 2;

    // Leaves the word unset, so that a move list costs nothing to make.
    Move() = default;

    explicit constexpr Move(std::uint32_t word) : bits(word) {}

    constexpr Move(Square from, Square to, PieceKind piece, PieceKind promotion = noPromotion)
        : bits(static_cast<std::uint32_t>(from | to << 8 | piece << 16 | promotion << 24)) {}

    static constexpr Move castling(Wing wing) {
        return {squareCount + wing, squareCount + wing, King};
    }

    constexpr std::uint32_t word() const { return bits; }
    constexpr Square from() const { return byte(0); }
    constexpr Square to() const { return byte(1); }

    // The generators give a queen the code of a bishop or a rook, by the line that she moves on.
    // Only a move read from text says Queen.
    constexpr PieceKind piece() const { return static_cast<PieceKind>(byte(2)); }

    constexpr PieceKind promotion() const { return static_cast<PieceKind>(byte(3)); }
    constexpr bool isPromotion() const { return promotion() != noPromotion; }

    constexpr bool isCastling() const { return from() >= squareCount; }
    constexpr Wing wing() const { return from() == squareCount ? KingSide : QueenSide; }

    // The same move on the board, whatever the piece codes say.
    constexpr bool sameAs(Move other) const { return ((bits ^ other.bits) & 0xFF00FFFF) == 0; }

    explicit constexpr operator bool() const { return bits != 0; }
    constexpr bool operator==(const Move&) const = default;

private:
    constexpr std::uint8_t byte(int index) const {
        return static_cast<std::uint8_t>(bits >> (8 * index));
    }

    std::uint32_t bits;
};

inline constexpr Move noMove{0U};

class MoveList {
public:
    // Enough for any placement at all: n pieces have at most 27n moves, the other 64 - n squares
    // are entered in at most 16 ways each, and promotions add fewer than 100.
    static constexpr std::size_t capacity = 768;

    void add(Move move) { moves[count++] = move; }
    void clear() { count = 0; }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    Move operator[](std::size_t index) const { return moves[index]; }

    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + count; }

private:
    std::size_t count = 0;
    std::array<Move, capacity> moves;
};

} // namespace torva
