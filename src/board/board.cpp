/*
 * Sets up positions and answers simple questions about them. The piece sets, rights and counters
 * are the source, and recompute derives the rest through addPiece, the same step that makeMove
 * uses for a promotion, so that keys and totals follow one set of rules.
 */
#include "board/board.h"

namespace torva {

Board Board::initialPosition() {
    Board board;
    board.setInitialPosition();
    return board;
}

void Board::setInitialPosition() {
    constexpr std::array backRank{Rook, Knight, Bishop, Queen, King, Bishop, Knight, Rook};
    // The member defaults also restore all four castling rights, White's turn and move number 0.
    clear();
    for (const Colour colour : allColours) {
        pieces[colour][Pawn] = rankMask(relativeRank(colour, Rank2));
        for (const Square square : bitboardSquares(rankMask(relativeRank(colour, Rank1)))) {
            pieces[colour][backRank[fileOf(square)]] |= setMask[square];
        }
    }
    recompute();
}

void Board::recompute() {
    // addPiece accumulates by XOR and addition, so it has to start from a board whose derived
    // members are still empty.
    Board rebuilt;
    rebuilt.sideToMove = sideToMove;
    rebuilt.castlingRights = castlingRights;
    rebuilt.castled = castled;
    rebuilt.enPassantSquare = enPassantSquare;
    rebuilt.moveNumber = moveNumber;

    rebuilt.zobristKey = sideKeys[sideToMove] ^ enPassantKey(enPassantSquare);
    for (const Colour colour : allColours) {
        for (const PieceKind kind : allKinds) {
            for (const Square square : bitboardSquares(pieces[colour][kind])) {
                rebuilt.addPiece({colour, kind}, square);
                if (kind == King) rebuilt.kingSquare[colour] = square;
            }
        }
        for (const Wing wing : allWings) {
            if (castlingRights[colour][wing]) rebuilt.zobristKey ^= castlingKeys[colour][wing];
        }
    }
    *this = rebuilt;
}

Piece Board::pieceOn(Square square) const {
    if (!isOccupied(square)) return {NoColour, Pawn};
    return {contains(colourPieces[White], square) ? White : Black, kindOn[square]};
}

GamePhase Board::gamePhase() const {
    constexpr int lastOpeningMove = 18;
    constexpr int mostEndgameMaterial = 3800;
    // Up to move 18 the material does not matter. From move 19 a total of 3800 is an endgame and
    // 3801 still a middle game.
    if (moveNumber <= lastOpeningMove) return GamePhase::Opening;
    const int total = material[White] + material[Black];
    return total > mostEndgameMaterial ? GamePhase::MiddleGame : GamePhase::Endgame;
}

} // namespace torva
