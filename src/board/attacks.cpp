/*
 * Finds attacks by looking up tables with the square and, for sliders, the pattern of blockers on
 * its lines. The sets include squares held by the attacker's own side, so the move generators mask
 * those off, while attackedSquares keeps them and so counts defended pieces too. Questions about a
 * single square are answered in reverse, by looking outwards from it.
 */
#include "board/board.h"

namespace torva {

Bitboard Board::attacksFrom(Square square, Piece piece) const {
    switch (piece.kind) {
    case Pawn: return pawnAttacks[piece.colour][square];
    case Knight: return knightAttacks[square];
    case Bishop: return bishopAttacksFrom(square);
    case Rook: return rookAttacksFrom(square);
    case Queen: return bishopAttacksFrom(square) | rookAttacksFrom(square);
    case King: return kingAttacks[square];
    }
    return 0;
}

Bitboard Board::attackersOf(Square square) const {
    // A knight, king or slider attacks the square exactly when the same piece standing there would
    // attack back. Pawns have no such symmetry, so each colour looks up its origins separately.
    return (pawnAttackOrigins(square, White) & pawns(White)) |
           (pawnAttackOrigins(square, Black) & pawns(Black)) |
           (knightAttacks[square] & bothColours(Knight)) |
           (bishopAttacksFrom(square) & (bothColours(Bishop) | bothColours(Queen))) |
           (rookAttacksFrom(square) & (bothColours(Rook) | bothColours(Queen))) |
           (kingAttacks[square] & bothColours(King));
}

Bitboard Board::attackedSquares(Colour attacker) const {
    // The pawns are shifted all at once, which is why the loop leaves them out.
    Bitboard attacked = pawnAttackSet(pawns(attacker), attacker);
    for (const Square square : bitboardSquares(colourPieces[attacker] & ~pawns(attacker))) {
        attacked |= attacksFrom(square, {attacker, kindOn[square]});
    }
    return attacked;
}

bool Board::isKingAttacked(Colour owner) const {
    const Colour enemy = opponentOf(owner);
    const Square king = kingSquare[owner];
    const Bitboard contact = (knightAttacks[king] & knights(enemy)) |
                             (pawnAttackOrigins(king, enemy) & pawns(enemy)) |
                             (kingAttacks[king] & kings(enemy));
    if (contact) return true;

    // Mostly no slider is even in line with the king, and the big tables can be left alone.
    const Bitboard diagonal = bishopLines[king] & bishopQueenHybrid(enemy);
    const Bitboard straight = rookLines[king] & rookQueenHybrid(enemy);
    return (diagonal && (diagonal & bishopAttacksFrom(king))) ||
           (straight && (straight & rookAttacksFrom(king)));
}

} // namespace torva
