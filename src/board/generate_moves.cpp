/*
 * Lists pseudo-legal moves for the side to move by intersecting attack sets with a mask of wanted
 * targets. Full and quiet generation share generateMovesOnto and differ only in the mask for the
 * pieces, while generateCaptures goes straight to the pawn, knight, king and slider steps and so
 * lists neither pushes nor castling. Whether a move exposes the king is left to the legality
 * tests, except that castling is checked in canCastle.
 */
#include "board/board.h"

namespace torva {
namespace {

inline void addMoves(MoveList& list, Square from, Bitboard targets, PieceKind pieceCode) {
    for (const Square to : bitboardSquares(targets)) list.add({from, to, pieceCode});
}

// One move for each target, from the square that lies the given step behind it.
inline void addPawnMoves(MoveList& list, Bitboard targets, int step) {
    // The origin is recovered from the target, so all targets in one call must have been reached
    // by the same step.
    for (const Square to : bitboardSquares(targets)) {
        if (contains(backRanks, to)) {
            for (const PieceKind promotion : {Knight, Bishop, Rook, Queen}) {
                list.add({to - step, to, Pawn, promotion});
            }
        } else {
            list.add({to - step, to, Pawn});
        }
    }
}

} // namespace

void Board::generateMoves(MoveList& list) const {
    generateMovesOnto(list, ~colourPieces[sideToMove]);
}

void Board::generateQuietMoves(MoveList& list) const {
    generateMovesOnto(list, ~allPieces);
}

void Board::generateCaptures(MoveList& list, Bitboard victims) const {
    // With the default mask this leaves every enemy piece. A promotion by a plain push is not
    // listed here, since pushes are not generated.
    victims &= colourPieces[opponent()];
    generatePawnCaptures(list, victims);
    generateKnightMoves(list, victims);
    generateKingAndSliderMoves(list, victims);
}

void Board::generateMovesOnto(MoveList& list, Bitboard pieceTargets) const {
    generatePawnMoves(list);
    generateKnightMoves(list, pieceTargets);
    generateCastling(list);
    generateKingAndSliderMoves(list, pieceTargets);
}

void Board::generatePawnMoves(MoveList& list) const {
    generatePawnPushes(list);
    generatePawnCaptures(list, colourPieces[opponent()]);
}

void Board::generatePawnPushes(MoveList& list) const {
    const Bitboard singleSteps = shiftedForward(pawns(sideToMove), sideToMove) & ~allPieces;
    // A double step continues from a single step that landed on the third rank, so a piece there
    // stops both. A White pawn on e2 (12) gives 20, then 28, and 28 - 16 leads back to 12.
    const Bitboard onThirdRank = singleSteps & rankMask(relativeRank(sideToMove, Rank3));
    const Bitboard doubleSteps = shiftedForward(onThirdRank, sideToMove) & ~allPieces;
    addPawnMoves(list, singleSteps, pawnStep(sideToMove));
    addPawnMoves(list, doubleSteps, 2 * pawnStep(sideToMove));
}

inline void Board::generatePawnCaptures(MoveList& list, Bitboard victims) const {
    // Each side captures to its own left first.
    if (sideToMove == White) {
        const Bitboard ahead = shiftedForward(pawns(White), White);
        // The file masks in the shifts keep a pawn on the edge from wrapping round the board. For
        // a White pawn on e4 (28), ahead holds 36 and its western neighbour is 35, so the step is
        // 7.
        addPawnMoves(list, shiftedWest(ahead) & victims, pawnStep(White) - 1);
        addPawnMoves(list, shiftedEast(ahead) & victims, pawnStep(White) + 1);
    } else {
        const Bitboard ahead = shiftedForward(pawns(Black), Black);
        addPawnMoves(list, shiftedEast(ahead) & victims, pawnStep(Black) + 1);
        addPawnMoves(list, shiftedWest(ahead) & victims, pawnStep(Black) - 1);
    }

    const Square target = enPassantTarget();
    if (target == noSquare) return;
    const Bitboard capturers = pawnAttackOrigins(target, sideToMove) & pawns(sideToMove);
    // A capturer stands right beside the pawn that made the double step. On the edge a
    // neighbouring number lies on another rank, as 40 (a6) does for a pawn on h5 (39), but the
    // capturers mask leaves it out.
    for (const Square from : {enPassantSquare + 1, enPassantSquare - 1}) {
        if (contains(capturers, from)) list.add({from, target, Pawn});
    }
}

inline void Board::generateKnightMoves(MoveList& list, Bitboard targets) const {
    for (const Square from : bitboardSquares(knights(sideToMove))) {
        addMoves(list, from, knightAttacks[from] & targets, Knight);
    }
}

void Board::generateCastling(MoveList& list) const {
    for (const Wing wing : allWings) {
        if (canCastle(wing)) list.add(Move::castling(wing));
    }
}

inline void Board::generateKingAndSliderMoves(MoveList& list, Bitboard targets) const {
    for (const Square from : bitboardSquares(kings(sideToMove))) {
        addMoves(list, from, kingAttacks[from] & targets, King);
    }
    for (const Square from : bitboardSquares(bishopQueenHybrid(sideToMove))) {
        // If no target lies on the lines even with blockers ignored, the attack look-up could add
        // nothing.
        if (!(bishopLines[from] & targets)) continue;
        addMoves(list, from, bishopAttacksFrom(from) & targets, Bishop);
    }
    // Queens come round a second time here. Their straight targets never coincide with the
    // diagonal ones, so no move is listed twice.
    for (const Square from : bitboardSquares(rookQueenHybrid(sideToMove))) {
        if (!(rookLines[from] & targets)) continue;
        addMoves(list, from, rookAttacksFrom(from) & targets, Rook);
    }
}

} // namespace torva
