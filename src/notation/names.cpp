/*
 * Converts squares and pieces to and from the characters that the notations use. The parsing
 * functions return an empty optional for text they do not know, except squareFromName, which
 * checks nothing.
 */
#include "notation/names.h"

namespace torva {
namespace {

// Indexed by PieceKind, and pieceFromLetter uses a letter's position as an index into allKinds, so
// all three orders must agree.
constexpr ByColour<std::string_view> pieceLetters{"PNBRQK", "pnbrqk"};

} // namespace

std::string squareToName(Square square) {
    return {fileToLetter(square), rankToDigit(square)};
}

Square squareFromName(std::string_view name) {
    return squareAt(name[0] - 'a', name[1] - '1');
}

std::optional<Square> parseSquare(std::string_view text) {
    // These checks keep squareFromName within the text and its result on the board.
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8') {
        return std::nullopt;
    }
    return squareFromName(text);
}

char pieceToLetter(Piece piece) {
    return pieceLetters[piece.colour][piece.kind];
}

std::optional<Piece> pieceFromLetter(char letter) {
    for (const Colour colour : allColours) {
        const std::size_t kind = pieceLetters[colour].find(letter);
        if (kind != std::string_view::npos) return Piece{colour, allKinds[kind]};
    }
    return std::nullopt;
}

std::optional<PieceKind> promotionFromLetter(char letter, Colour letterCase) {
    for (const PieceKind kind : {Knight, Bishop, Rook, Queen}) {
        if (pieceLetters[letterCase][kind] == letter) return kind;
    }
    return std::nullopt;
}

} // namespace torva
