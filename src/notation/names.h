#pragma once

#include "board/types.h"

#include <optional>
#include <string>
#include <string_view>

namespace torva {

constexpr char fileToLetter(Square square) {
    return static_cast<char>('a' + fileOf(square));
}

constexpr char rankToDigit(Square square) {
    return static_cast<char>('1' + rankOf(square));
}

std::string squareToName(Square square);

// Plain arithmetic on the first two characters, which must exist: the result may be off the board.
Square squareFromName(std::string_view name);

// The square that the text begins with, if it begins with a file letter and a rank digit.
std::optional<Square> parseSquare(std::string_view text);

// Upper case for White, lower case for Black.
char pieceToLetter(Piece piece);
std::optional<Piece> pieceFromLetter(char letter);

// The kind that a letter in the given colour's case names, if a pawn can promote to it.
std::optional<PieceKind> promotionFromLetter(char letter, Colour letterCase);

} // namespace torva
