#pragma once

#include "board/bitboard.h"
#include "board/move.h"
#include "board/rotation.h"
#include "board/tables.h"
#include "board/zobrist.h"

#include <concepts>
#include <string>
#include <string_view>

namespace torva {

enum class GamePhase : std::uint16_t { Opening, MiddleGame, Endgame };

// A position, as a plain value. A move cannot be taken back: make it on a copy.
struct Board : Occupancy {
    ByColour<ByKind<Bitboard>> pieces{};
    Colour sideToMove = White;

    // A right outlives its rook if that is captured on its corner. Book keys rely on this.
    ByColour<ByWing<bool>> castlingRights{{{true, true}, {true, true}}};
    ByColour<bool> castled{};

    // The pawn that has just made a double step, not the square that it passed over.
    Square enPassantSquare = noSquare;

    // 0 in the start position, and one more after each move of Black.
    int moveNumber = 0;

    // Derived from the members above, like the occupancy, and kept up to date by every move.
    ByColour<Bitboard> colourPieces{};
    ByColour<Bitboard> rotatedPawns{};
    Key zobristKey = 0;
    Key pawnZobristKey = 0;
    BySquare<PieceKind> kindOn{}; // An empty square reads as Pawn.
    ByColour<Square> kingSquare{};
    ByColour<int> material{};    // Without the king.
    ByColour<int> pieceSquare{}; // The square bonuses of knights and bishops.

    bool operator==(const Board&) const = default;

    // Setting up and looking (board.cpp).

    static Board initialPosition();
    void setInitialPosition();
    void clear() { *this = Board{}; }

    // Rebuilds everything derived, after pieces or rights have been set by hand.
    void recompute();

    Bitboard pawns(Colour colour) const { return pieces[colour][Pawn]; }
    Bitboard knights(Colour colour) const { return pieces[colour][Knight]; }
    Bitboard bishops(Colour colour) const { return pieces[colour][Bishop]; }
    Bitboard rooks(Colour colour) const { return pieces[colour][Rook]; }
    Bitboard queens(Colour colour) const { return pieces[colour][Queen]; }
    Bitboard kings(Colour colour) const { return pieces[colour][King]; }
    Bitboard rookQueenHybrid(Colour colour) const { return rooks(colour) | queens(colour); }
    Bitboard bishopQueenHybrid(Colour colour) const { return bishops(colour) | queens(colour); }
    Bitboard bothColours(PieceKind kind) const { return pieces[White][kind] | pieces[Black][kind]; }

    Colour opponent() const { return opponentOf(sideToMove); }

    // The colour is NoColour for an empty square.
    Piece pieceOn(Square square) const;

    int materialBalance() const { return material[sideToMove] - material[opponent()]; }
    GamePhase gamePhase() const;

    // Making moves (make_move.cpp).

    // The move must be pseudo-legal; its piece code is not read. True if it captured.
    bool makeMove(Move move);
    Board after(Move move) const;

    // The null move. The en-passant square stays.
    void switchSide();
    Key keyAfterSwitchingSide() const { return zobristKey ^ sideKeys[White] ^ sideKeys[Black]; }

    // The key after a capture, worked out without making it, for fetching a table slot ahead: it
    // is right unless the move takes en passant, promotes or changes a castling right.
    Key keyAfterCapture(Move move) const;

    // Attacks (attacks.cpp).

    Bitboard bishopAttacksFrom(Square square) const {
        return bishopAttacks[square][diagA1H8Pattern(square)][diagH1A8Pattern(square)];
    }
    Bitboard rookAttacksFrom(Square square) const {
        return rookAttacks[square][rankPattern(square)][filePattern(square)];
    }
    int diagonalMobility(Square square) const {
        return bishopMobility[square][diagA1H8Pattern(square)][diagH1A8Pattern(square)];
    }
    int straightMobility(Square square) const {
        return rookMobility[square][rankPattern(square)][filePattern(square)];
    }

    // The squares from which a pawn of that colour would attack the given one.
    static Bitboard pawnAttackOrigins(Square square, Colour colour) {
        return pawnAttacks[opponentOf(colour)][square];
    }

    // What such a piece would attack from the square.
    Bitboard attacksFrom(Square square, Piece piece) const;

    // The pieces of both colours that attack the square.
    Bitboard attackersOf(Square square) const;

    Bitboard attackedSquares(Colour attacker) const;

    bool inCheck() const { return isKingAttacked(sideToMove); }

    // Whether the move just made was illegal.
    bool leftInCheck() const { return isKingAttacked(opponent()); }

    // Generating pseudo-legal moves (generate_moves.cpp). The generators append, and their order
    // breaks the ties of the search's move ordering.

    void generateMoves(MoveList& list) const;

    // En passant is listed whatever the victims.
    void generateCaptures(MoveList& list, Bitboard victims = allSquares) const;

    // All moves that capture nothing, and the pawns' captures too.
    void generateQuietMoves(MoveList& list) const;

    // Legality (legality.cpp).

    // Whether a generator lists this move, piece code aside. Any word at all may be asked about.
    bool isPseudoLegal(Move move) const;

    // The test that every move from outside must pass: typed, sent, or read from a file.
    bool isLegal(Move move) const { return isPseudoLegal(move) && !after(move).leftInCheck(); }

    MoveList legalMoves() const;

    // The winner by checkmate, or NoColour.
    Colour gameStatus() const;

    // One king a side, no pawn on a back rank, and the side not to move not in check.
    bool isPlayable() const;

    // The right stands, and king and rook are where it needs them.
    bool hasUsableCastlingRight(Colour colour, Wing wing) const;

    // The square that an en-passant capture would move to, or noSquare.
    Square enPassantTarget() const;

    // The key by which the rules tell positions apart. A castling right counts only while king and
    // rook are at home, and an en-passant square only while the capture is legal; zobristKey
    // counts both as they are stored.
    Key repetitionKey() const;

    // Text (notation/fen.cpp and notation/diagram.cpp).

    // On false the board is as it was. Whether the position is playable is not tested.
    bool setFromFen(std::string_view fen);

    // The engine's dialect: the en-passant field names the pawn, and the two counters are twice
    // moveNumber and moveNumber. Kept for the interfaces and scripts that read it from tofen.
    std::string toFen() const;

    std::string toDiagram() const;

private:
    void togglePiece(Piece piece, std::same_as<Square> auto... squares);
    void addPiece(Piece piece, Square square);
    void removePiece(Piece piece, Square square);
    void movePiece(Piece piece, Square from, Square to);
    void removeCapturedPiece(Colour colour, Square square);
    void loseCastlingRight(Wing wing);
    void setEnPassantSquare(Square square);
    void castle(Wing wing);
    bool finishPawnMove(Move move, bool captured);

    bool isKingAttacked(Colour owner) const;

    void generatePawnPushes(MoveList& list) const;
    void generatePawnCaptures(MoveList& list, Bitboard victims) const;
    void generatePawnMoves(MoveList& list) const;
    void generateCastling(MoveList& list) const;
    void generateKnightMoves(MoveList& list, Bitboard targets) const;
    void generateKingAndSliderMoves(MoveList& list, Bitboard targets) const;
    void generateMovesOnto(MoveList& list, Bitboard pieceTargets) const;

    bool canCastle(Wing wing) const;
    bool isPseudoLegalPawnMove(Move move) const;

    bool parseFenPlacement(std::string_view placement);
};

// The candidates that do not leave the mover in check, in their order.
MoveList filterLegalMoves(const Board& board, const MoveList& candidates);

// Where king and rook stand before and after castling.
inline constexpr File kingHomeFile = FileE;
inline constexpr ByWing<File> rookHomeFile{FileH, FileA};
inline constexpr ByWing<File> castledKingFile{FileG, FileC};
inline constexpr ByWing<File> castledRookFile{FileF, FileD};

} // namespace torva
