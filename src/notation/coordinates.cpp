#include "notation/coordinates.h"

#include "notation/names.h"

#include <cstdlib>

namespace torva {

Move parseCoordinateMove(std::string_view text, const Board& board) {
    const auto from = parseSquare(text);
    if (!from) return noMove;
    const auto to = parseSquare(text.substr(2));
    const auto promotion = text.size() > 4 ? promotionFromLetter(text[4], Black) : noPromotion;
    if (!to || !promotion) return noMove;
    // Clients have seen "a1a1" answered as an unknown command rather than an illegal move.
    if (*from == squareAt(FileA, Rank1) && *to == *from) return noMove;

    // The castling words name no colour, so the other side's king must not produce one.
    if (contains(board.kings(board.sideToMove), *from) && std::abs(*to - *from) == 2) {
        const Move castling = Move::castling(*to > *from ? KingSide : QueenSide);
        return {castling.from(), castling.to(), King, *promotion};
    }
    return {*from, *to, board.kindOn[*from], *promotion};
}

std::string moveToCoordinate(Move move, const Board& board) {
    if (move.isCastling()) {
        return squareToName(homeSquare(board.sideToMove, kingHomeFile)) +
               squareToName(homeSquare(board.sideToMove, castledKingFile[move.wing()]));
    }
    std::string text = squareToName(move.from()) + squareToName(move.to());
    if (move.isPromotion()) text += pieceToLetter({Black, move.promotion()});
    return text;
}

} // namespace torva
