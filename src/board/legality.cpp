/*
 * Decides which moves, castling rights and en-passant squares really count. A move is first
 * matched against the rules of movement, then made on a copy to see whether the mover's king is
 * left attacked. Mate detection, repetition keys and the filtering of generated lists all rest on
 * that second test, which relies on makeMove having passed the turn.
 */
#include "board/board.h"

namespace torva {

bool Board::hasUsableCastlingRight(Colour colour, Wing wing) const {
    return castlingRights[colour][wing] &&
           contains(kings(colour), homeSquare(colour, kingHomeFile)) &&
           contains(rooks(colour), homeSquare(colour, rookHomeFile[wing]));
}

bool Board::canCastle(Wing wing) const {
    if (!hasUsableCastlingRight(sideToMove, wing)) return false;

    const auto home = [this](File file) { return homeSquare(sideToMove, file); };
    // A rook's attack set ends at the first piece on the line, so reaching the king proves that
    // all squares between them are empty, the b-file square on the queen's side included.
    const bool rookSeesKing =
        contains(rookAttacksFrom(home(rookHomeFile[wing])), home(kingHomeFile));
    // The king crosses the square where the rook will land. On the queen's side that makes e, d
    // and c, so an attack on the b-file square does not matter.
    const Bitboard kingPath = setMask[home(kingHomeFile)] | setMask[home(castledRookFile[wing])] |
                              setMask[home(castledKingFile[wing])];
    return rookSeesKing && !(kingPath & attackedSquares(opponent()));
}

Square Board::enPassantTarget() const {
    if (enPassantSquare == noSquare) return noSquare;

    // A FEN may name any square, and after a null move the pawn is the mover's own.
    const Bitboard victims = pawns(opponent()) & rankMask(relativeRank(sideToMove, Rank5));
    if (!contains(victims, enPassantSquare)) return noSquare;
    // With White to move and a Black pawn on e5 (36), the target is e6 (44).
    const Square target = enPassantSquare + pawnStep(sideToMove);
    return isOccupied(target) ? noSquare : target;
}

Key Board::repetitionKey() const {
    Key key = zobristKey;
    for (const Colour colour : allColours) {
        for (const Wing wing : allWings) {
            // The stored key contains this right, and a second XOR takes it out.
            if (castlingRights[colour][wing] && !hasUsableCastlingRight(colour, wing)) {
                key ^= castlingKeys[colour][wing];
            }
        }
    }
    if (enPassantSquare == noSquare) return key;

    const Square target = enPassantTarget();
    if (target != noSquare) {
        const Bitboard capturers = pawnAttackOrigins(target, sideToMove) & pawns(sideToMove);
        for (const Square from : bitboardSquares(capturers)) {
            // One legal capture is enough to keep the square in the key. Pseudo-legal is not
            // enough, since the capturing pawn may be pinned.
            if (isLegal({from, target, Pawn})) return key;
        }
    }
    // A key without en passant still contains the noSquare entry, so that has to replace the old
    // one.
    return key ^ enPassantKey(enPassantSquare) ^ enPassantKey(noSquare);
}

bool Board::isPseudoLegal(Move move) const {
    // The word may hold anything. A from byte of 200 also reads as castling, on the queen's side,
    // and fails the comparison with the real code 65.
    if (move.isCastling())
        return move.sameAs(Move::castling(move.wing())) && canCastle(move.wing());

    const Bitboard own = colourPieces[sideToMove];
    // Not being castling, the from byte is on the board. The to byte may not be, and squareMask
    // then gives an empty set, which rejects the move.
    if (!contains(own, move.from()) || !(squareMask(move.to()) & ~own)) return false;

    const PieceKind kind = kindOn[move.from()];
    if (kind == Pawn) return isPseudoLegalPawnMove(move);
    return !move.isPromotion() && contains(attacksFrom(move.from(), {sideToMove, kind}), move.to());
}

bool Board::isPseudoLegalPawnMove(Move move) const {
    const Square from = move.from();
    const Square to = move.to();
    // A pawn must promote on a back rank and nowhere else, and to nothing beyond a queen.
    if (move.promotion() > Queen || move.isPromotion() != contains(backRanks, to)) return false;
    if (contains(pawnAttacks[sideToMove][from], to))
        return isOccupied(to) || to == enPassantTarget();
    if (isOccupied(to)) return false;

    const int step = pawnStep(sideToMove);
    if (to == from + step) return true;
    return to == from + 2 * step && rankOf(from) == relativeRank(sideToMove, Rank2) &&
           !isOccupied(from + step);
}

MoveList filterLegalMoves(const Board& board, const MoveList& candidates) {
    MoveList legal;
    for (const Move move : candidates) {
        // makeMove has switched sides, so leftInCheck looks at the king of the side that moved.
        if (!board.after(move).leftInCheck()) legal.add(move);
    }
    return legal;
}

MoveList Board::legalMoves() const {
    MoveList candidates;
    generateMoves(candidates);
    return filterLegalMoves(*this, candidates);
}

Colour Board::gameStatus() const {
    const auto isMated = [](const Board& board) {
        return board.inCheck() && board.legalMoves().empty();
    };
    if (isMated(*this)) return opponent();

    // No game gets here with the other king attacked, but a position set up by hand can.
    Board turned = *this;
    turned.switchSide();
    return isMated(turned) ? sideToMove : NoColour;
}

bool Board::isPlayable() const {
    // The king counts come first because leftInCheck trusts kingSquare, which says nothing useful
    // without exactly one king.
    return popCount64(kings(White)) == 1 && popCount64(kings(Black)) == 1 &&
           !(bothColours(Pawn) & backRanks) && !leftInCheck();
}

} // namespace torva
