/*
 * Reads and writes positions as FEN text, both in the engine's dialect and in the form other
 * programs read. Reading splits the text into fields, checks each one and fills a scratch board,
 * which replaces the target only when everything has succeeded. Both writers go through writeFen
 * and differ in the en passant square and the counters they hand it. Castling rights are filtered
 * for usability on the way in and on the way out.
 */
#include "notation/fen.h"

#include "notation/names.h"
#include "util/text.h"

#include <algorithm>

namespace torva {
namespace {

using CastlingRights = ByColour<ByWing<bool>>;

constexpr ByColour<ByWing<char>> castlingLetters{{{'K', 'Q'}, {'k', 'q'}}};

// Leaves room to double the number, and to play on.
constexpr int largestMoveNumber = 1'000'000'000;

// The letters may come in any order and may repeat, and a right is granted if its letter occurs
// anywhere. A character outside the set refuses the whole field.
std::optional<CastlingRights> parseCastlingRights(std::string_view field) {
    if (field.find_first_not_of("KQkq-") != std::string_view::npos) return std::nullopt;
    CastlingRights rights{};
    for (const Colour colour : allColours) {
        for (const Wing wing : allWings) {
            rights[colour][wing] =
                field.find(castlingLetters[colour][wing]) != std::string_view::npos;
        }
    }
    return rights;
}

// Standard FEN names the square passed over and the engine's dialect the pawn; the rank tells.
std::optional<Square> parseEnPassantSquare(std::string_view field) {
    // noSquare says that there is no en passant, while an empty optional says that the field could
    // not be read.
    if (field == "-") return noSquare;
    const auto square = parseSquare(field);
    // "e3" becomes e4 and "e6" becomes e5, the square of the pawn that has just moved two steps. A
    // square on another rank, such as e4, is kept as it stands.
    for (const Colour colour : allColours) {
        if (square && rankOf(*square) == relativeRank(colour, Rank3)) {
            return *square + pawnStep(colour);
        }
    }
    return square;
}

std::string writeFenPlacement(const Board& board) {
    std::string text;
    for (int rank = Rank8; rank >= Rank1; --rank) {
        int emptySquares = 0;
        for (const Square square : bitboardSquares(rankMask(rank))) {
            const bool occupied = board.isOccupied(square);
            if (!occupied) ++emptySquares;
            // A run of empty squares is written when a piece or the edge of the board ends it. A
            // rank with just a White king on e1 collects four, writes "4K", collects three more
            // and writes "3" at the h-file: "4K3".
            if (emptySquares > 0 && (occupied || fileOf(square) == FileH)) {
                text += toString(emptySquares);
                emptySquares = 0;
            }
            if (occupied) text += pieceToLetter(board.pieceOn(square));
        }
        if (rank != Rank1) text += '/';
    }
    return text;
}

std::string writeCastlingRights(const CastlingRights& rights) {
    std::string text;
    for (const Colour colour : allColours) {
        for (const Wing wing : allWings) {
            if (rights[colour][wing]) text += castlingLetters[colour][wing];
        }
    }
    return text.empty() ? "-" : text;
}

// A right whose king or rook is away from home could never be used, yet would tell the position
// apart from the same one without it.
CastlingRights usableCastlingRights(const Board& board) {
    CastlingRights rights{};
    for (const Colour colour : allColours) {
        for (const Wing wing : allWings) {
            rights[colour][wing] = board.hasUsableCastlingRight(colour, wing);
        }
    }
    return rights;
}

std::string writeFen(const Board& board, const CastlingRights& rights, Square enPassantField,
                     int halfMoves, int fullMoves) {
    return join(std::array<std::string, 6>{
        writeFenPlacement(board), board.sideToMove == White ? "w" : "b",
        writeCastlingRights(rights), enPassantField > 0 ? squareToName(enPassantField) : "-",
        toString(halfMoves), toString(fullMoves)});
}

} // namespace

// Ranks are counted off by their squares, so the slashes may be left out; but one that stands
// elsewhere than between two ranks means that a rank is short or long.
bool Board::parseFenPlacement(std::string_view placement) {
    // Pieces are added to whatever the board holds, and those already added stay there on failure,
    // so the caller must pass an empty board that it can throw away.
    int squaresRead = 0;
    bool atRankEnd = false;
    for (const char symbol : placement) {
        if (symbol == '/') {
            if (!atRankEnd) return false;
            atRankEnd = false;
            continue;
        }
        const bool isDigit = symbol >= '0' && symbol <= '9';
        const int width = isDigit ? symbol - '0' : 1;
        const int file = squaresRead % boardWidth;
        // Refuses a symbol after the last square and a digit that runs past the h-file, such as a
        // 4 when five squares of the rank are filled.
        if (squaresRead == squareCount || file + width > boardWidth) return false;
        if (const auto piece = pieceFromLetter(symbol)) {
            addPiece(*piece, squareAt(file, Rank8 - squaresRead / boardWidth));
        }
        squaresRead += width;
        // A 0 covers no square and must leave the flag alone. Otherwise "8/0/" would pass, as the
        // count still stands at a rank's end after the first slash.
        if (width > 0) atRankEnd = squaresRead % boardWidth == 0 && squaresRead < squareCount;
    }
    return squaresRead == squareCount;
}

bool Board::setFromFen(std::string_view fen) {
    enum Field { Placement, Side, Castling, EnPassant, HalfMoves, FullMoves };
    const auto fields = tokenize(fen);
    // Four fields or at least six are accepted, five are not. Fields after the sixth are ignored.
    const bool hasCounters = fields.size() > FullMoves;
    if (!hasCounters && fields.size() != EnPassant + 1) return false;

    // Everything is built here, so a text that is refused leaves the board of the caller
    // unchanged.
    Board board;
    const auto rights = parseCastlingRights(fields[Castling]);
    const auto enPassant = parseEnPassantSquare(fields[EnPassant]);
    const bool sideKnown = fields[Side] == "w" || fields[Side] == "b";
    if (!sideKnown || !rights || !enPassant || !board.parseFenPlacement(fields[Placement])) {
        return false;
    }

    board.sideToMove = fields[Side] == "w" ? White : Black;
    // The rights as read go in first, so that the filter can test them against the pieces already
    // placed.
    board.castlingRights = *rights;
    board.castlingRights = usableCastlingRights(board);
    board.enPassantSquare = *enPassant;
    // The fifty-move count stays unread, since the dialect that toFen writes has no true one.
    board.moveNumber = std::clamp(hasCounters ? parseDecimal(fields[FullMoves]) : 1,
                                  -largestMoveNumber, largestMoveNumber);
    // Comes after the pieces, side, rights and en passant square are set, and before the board is
    // handed over.
    board.recompute();
    *this = board;
    return true;
}

std::string Board::toFen() const {
    // The half-move field is twice the move number and no fifty-move count: move 12 is written as
    // "24 12".
    return writeFen(*this, usableCastlingRights(*this), enPassantSquare, 2 * moveNumber,
                    moveNumber);
}

std::optional<Board> playablePosition(std::string_view fen) {
    Board board;
    if (!board.setFromFen(fen) || !board.isPlayable()) return std::nullopt;
    return board;
}

std::string toStandardFen(const Board& board, int fullMoveNumber) {
    // Takes the en passant field from enPassantTarget, where toFen writes the stored square
    // itself, and gives the half-move count as 0.
    return writeFen(board, usableCastlingRights(board), board.enPassantTarget(), 0, fullMoveNumber);
}

} // namespace torva
