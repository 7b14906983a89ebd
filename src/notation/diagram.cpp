/*
 * Draws the board as text from rank 8 down, an underscore for each empty square, and ends with the
 * file letters and the FEN.
 */
#include "board/board.h"
#include "notation/names.h"

namespace torva {

std::string Board::toDiagram() const {
    std::string text;
    for (int rank = Rank8; rank >= Rank1; --rank) {
        for (const Square square : bitboardSquares(rankMask(rank))) {
            text += {isOccupied(square) ? pieceToLetter(pieceOn(square)) : '_', '|'};
        }
        text += {rankToDigit(squareAt(FileA, rank)), '\n'};
    }
    return text + "a|b|c|d|e|f|g|h|\nFEN: " + toFen() + "\n";
}

} // namespace torva
