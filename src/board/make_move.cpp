/*
 * Makes moves on the board while keeping the keys, rotated occupancies, material and square
 * bonuses up to date step by step. Everything goes through togglePiece, where XOR both sets and
 * clears, so a piece must be removed under exactly the kind and square it was added with. The
 * helpers read sideToMove as the mover, which is why makeMove switches sides last. The move is
 * trusted to be pseudo-legal.
 */
#include "board/board.h"

#include <cstdlib>

namespace torva {
namespace {

constexpr ByKind<int> materialValues{pieceValues[Pawn], pieceValues[Knight], pieceValues[Bishop],
                                     pieceValues[Rook], pieceValues[Queen],  0};

// The kinds without a table have rows of zeros, so the bonus can be added without asking for the
// kind.
constexpr ByKind<BySquare<int>> squareBonus{{{}, knightSquareBonus, bishopSquareBonus}};

} // namespace

// Puts the piece on each of the squares that it is not on, and takes it off the others.
inline void Board::togglePiece(Piece piece, std::same_as<Square> auto... squares) {
    const auto [colour, kind] = piece;
    // The folds join the squares into one mask. For a move, from and to are both set in it, so a
    // single XOR clears one and fills the other.
    const Bitboard mask = (squareOccupancy[squares].allPieces ^ ...);
    const Key key = (pieceKeys[kind][colour][squares] ^ ...);
    (toggle(squareOccupancy[squares]), ...);
    pieces[colour][kind] ^= mask;
    colourPieces[colour] ^= mask;
    zobristKey ^= key;
    if (kind == Pawn) {
        rotatedPawns[colour] ^= (squareOccupancy[squares].occupiedRotate90 ^ ...);
        pawnZobristKey ^= key;
    }
}

void Board::addPiece(Piece piece, Square square) {
    togglePiece(piece, square);
    kindOn[square] = piece.kind;
    material[piece.colour] += materialValues[piece.kind];
    pieceSquare[piece.colour] += squareBonus[piece.kind][square];
}

inline void Board::removePiece(Piece piece, Square square) {
    togglePiece(piece, square);
    // Empty squares must read as Pawn, or boards that hold the same position would compare
    // unequal.
    kindOn[square] = Pawn;
    material[piece.colour] -= materialValues[piece.kind];
    pieceSquare[piece.colour] -= squareBonus[piece.kind][square];
}

inline void Board::movePiece(Piece piece, Square from, Square to) {
    togglePiece(piece, from, to);
    kindOn[from] = Pawn;
    kindOn[to] = piece.kind;
    pieceSquare[piece.colour] += squareBonus[piece.kind][to] - squareBonus[piece.kind][from];
}

inline void Board::removeCapturedPiece(Colour colour, Square square) {
    removePiece({colour, kindOn[square]}, square);
}

inline void Board::loseCastlingRight(Wing wing) {
    // Without this return, the XOR below would put the key of a right already lost back in.
    if (!castlingRights[sideToMove][wing]) return;
    castlingRights[sideToMove][wing] = false;
    zobristKey ^= castlingKeys[sideToMove][wing];
}

inline void Board::setEnPassantSquare(Square square) {
    // The noSquare entry takes part like any other, so the key holds exactly one en-passant entry
    // at all times.
    zobristKey ^= enPassantKey(enPassantSquare) ^ enPassantKey(square);
    enPassantSquare = square;
}

void Board::castle(Wing wing) {
    const auto home = [this](File file) { return homeSquare(sideToMove, file); };
    movePiece({sideToMove, King}, home(kingHomeFile), home(castledKingFile[wing]));
    movePiece({sideToMove, Rook}, home(rookHomeFile[wing]), home(castledRookFile[wing]));
    // movePiece does not touch kingSquare, and the check tests depend on it.
    kingSquare[sideToMove] = home(castledKingFile[wing]);
    for (const Wing lost : allWings) loseCastlingRight(lost);
    castled[sideToMove] = true;
}

// Promotion, the double step and en passant. True if the move captured in any way.
bool Board::finishPawnMove(Move move, bool captured) {
    if (move.isPromotion()) {
        // The pawn has already been moved to the last rank, so the exchange takes place there.
        removePiece({sideToMove, Pawn}, move.to());
        addPiece({sideToMove, move.promotion()}, move.to());
    } else if (std::abs(move.to() - move.from()) == 2 * boardWidth) {
        setEnPassantSquare(move.to());
    } else if (!captured && fileOf(move.from()) != fileOf(move.to())) {
        // A pawn that changes file without having captured took en passant. From e5 to d6 (43) the
        // victim is on d5, 43 - 8 = 35.
        removeCapturedPiece(opponent(), move.to() - pawnStep(sideToMove));
        return true;
    }
    return captured;
}

bool Board::makeMove(Move move) {
    // This can go first because finishPawnMove recognises en passant by the shape of the move, not
    // by the stored square.
    if (enPassantSquare != noSquare) setEnPassantSquare(noSquare);
    if (sideToMove == Black) ++moveNumber;
    if (move.isCastling()) {
        castle(move.wing());
        switchSide();
        return false;
    }

    const Square from = move.from();
    const Square to = move.to();
    const PieceKind kind = kindOn[from];
    bool captured = isOccupied(to);
    // The victim has to go before movePiece, which overwrites its entry in kindOn.
    if (captured) removeCapturedPiece(opponent(), to);
    movePiece({sideToMove, kind}, from, to);

    if (kind == Pawn) {
        captured = finishPawnMove(move, captured);
    } else if (kind == King) {
        kingSquare[sideToMove] = to;
        // Any king move gives up both rights, even if the king later returns home.
        for (const Wing wing : allWings) loseCastlingRight(wing);
    } else if (kind == Rook) {
        // Arriving counts too, or this rook would inherit the right of one captured there.
        for (const Wing wing : allWings) {
            const Square corner = homeSquare(sideToMove, rookHomeFile[wing]);
            if (from == corner || to == corner) loseCastlingRight(wing);
        }
    }
    switchSide();
    return captured;
}

Key Board::keyAfterCapture(Move move) const {
    const Square from = move.from();
    const Square to = move.to();
    const ByColour<BySquare<Key>>& moved = pieceKeys[kindOn[from]];
    // The old en-passant entry gives way to the one for noSquare, as in makeMove. The target must
    // be occupied, since an empty square would read as a pawn and spoil the key.
    return keyAfterSwitchingSide() ^ enPassantKey(enPassantSquare) ^ enPassantKey(noSquare) ^
           moved[sideToMove][from] ^ moved[sideToMove][to] ^ pieceKeys[kindOn[to]][opponent()][to];
}

Board Board::after(Move move) const {
    Board next = *this;
    next.makeMove(move);
    return next;
}

void Board::switchSide() {
    // One of the two side keys is in the key, so XORing both exchanges them, whichever side is to
    // move.
    zobristKey = keyAfterSwitchingSide();
    sideToMove = opponent();
}

} // namespace torva
