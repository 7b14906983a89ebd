#pragma once

#include <array>
#include <cstdint>

namespace torva {

enum Colour : std::uint8_t { White, Black, NoColour = 6 };
enum PieceKind : std::uint8_t { Pawn, Knight, Bishop, Rook, Queen, King };
enum Wing : std::uint8_t { KingSide, QueenSide };

inline constexpr std::array allColours{White, Black};
inline constexpr std::array allKinds{Pawn, Knight, Bishop, Rook, Queen, King};
inline constexpr std::array allWings{KingSide, QueenSide};

constexpr Colour opponentOf(Colour colour) {
    return static_cast<Colour>(colour ^ 1);
}

struct Piece {
    Colour colour;
    PieceKind kind;
};

// Squares run from a1 = 0 over h1 = 7 to h8 = 63. Files and ranks count from 0.
using Square = int;

inline constexpr Square noSquare = -1;
inline constexpr int squareCount = 64;
inline constexpr int boardWidth = 8;

enum File : int { FileA, FileB, FileC, FileD, FileE, FileF, FileG, FileH };
enum Rank : int { Rank1, Rank2, Rank3, Rank4, Rank5, Rank6, Rank7, Rank8 };

constexpr int fileOf(Square square) {
    return square & 7;
}

constexpr int rankOf(Square square) {
    return square >> 3;
}

constexpr Square squareAt(int file, int rank) {
    return rank * boardWidth + file;
}

constexpr bool isOnBoard(Square square) {
    return square >= 0 && square < squareCount;
}

// The rank as that colour counts it: Black's Rank1 is the eighth.
constexpr int relativeRank(Colour colour, Rank rank) {
    return colour == White ? rank : Rank8 - rank;
}

constexpr Square homeSquare(Colour colour, File file) {
    return squareAt(file, relativeRank(colour, Rank1));
}

// What a pawn of that colour adds to its square by advancing.
constexpr int pawnStep(Colour colour) {
    return colour == White ? boardWidth : -boardWidth;
}

template <typename T>
using ByColour = std::array<T, 2>;
template <typename T>
using ByWing = std::array<T, 2>;
template <typename T>
using ByKind = std::array<T, allKinds.size()>;
template <typename T>
using BySquare = std::array<T, squareCount>;

// A table of rule(square) for every square.
template <typename Rule>
constexpr auto tabulate(Rule rule) {
    BySquare<decltype(rule(0))> table{};
    for (Square square = 0; square < squareCount; ++square) table[square] = rule(square);
    return table;
}

} // namespace torva
