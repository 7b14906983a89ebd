/*
 * Writes moves in standard algebraic notation and finds the move that such a text means on a given
 * board. Both directions share legalOrigins, which finds the pieces able to reach a square, so a
 * text is disambiguated and read by the same set of rivals. Writing adds the check mark by playing
 * the move on a copy. Reading strips the text from its end, first the check mark, then the
 * promotion, and then takes the target square.
 */
#include "notation/san.h"

#include "notation/names.h"
#include "util/text.h"

namespace torva {
namespace {

constexpr ByWing<std::string_view> castlingTexts{"O-O", "O-O-O"};

// The mover's pieces of one kind, pawns aside, that can go to the square without exposing the king.
Bitboard legalOrigins(PieceKind kind, Square to, const Board& board) {
    const Colour side = board.sideToMove;
    Bitboard origins = 0;
    // Looks outwards from the target, since a knight on d2 attacks just the squares from which a
    // knight reaches d2. Pawns lack this symmetry. Trying each move out drops a pinned piece,
    // which would otherwise force a needless disambiguation.
    for (const Square from :
         bitboardSquares(board.attacksFrom(to, {side, kind}) & board.pieces[side][kind])) {
        // Such a move cannot be tried out. It is readable all the same, and is refused as illegal.
        const bool ontoOwnPiece = contains(board.colourPieces[side], to);
        if (ontoOwnPiece || !board.after({from, to, kind}).leftInCheck()) origins |= setMask[from];
    }
    return origins;
}

std::string disambiguateSan(PieceKind kind, Square from, Square to, const Board& board) {
    const Bitboard rivals = legalOrigins(kind, to, board) & clearMask[from];
    if (!rivals) return {};
    // With one rival the file is enough unless it is shared: knights on b1 and f3 give "Nfd2",
    // rooks on a1 and a5 give "R1a3". With more rivals the full square is written, even where a
    // single letter would do.
    if (popCount64(rivals) > 1) return squareToName(from);
    return {rivals & fileMask(fileOf(from)) ? rankToDigit(from) : fileToLetter(from)};
}

std::string sanWithoutCheckMark(Move move, const Board& board) {
    if (move.isCastling()) return std::string(castlingTexts[move.wing()]);

    const PieceKind kind = board.kindOn[move.from()];
    std::string text;
    if (kind != Pawn) {
        text += pieceToLetter({White, kind});
        text += disambiguateSan(kind, move.from(), move.to(), board);
        if (board.isOccupied(move.to())) text += 'x';
    } else if (fileOf(move.from()) != fileOf(move.to())) {
        // The change of file marks the capture, which also covers en passant, where the target
        // square is empty.
        text += {fileToLetter(move.from()), 'x'};
    }
    text += squareToName(move.to());
    if (move.isPromotion()) text += {'=', pieceToLetter({White, move.promotion()})};
    return text;
}

// The squares that a file letter or a rank digit stands for.
Bitboard squaresNamedBy(char mark) {
    if (mark >= 'a' && mark <= 'h') return fileMask(mark - 'a');
    if (mark >= '1' && mark <= '8') return rankMask(mark - '1');
    return 0;
}

// The candidates that agree with what the text says about the origin.
Bitboard narrowOrigins(Bitboard candidates, std::string_view text) {
    // A lone candidate is taken whatever origin the text names.
    if (popCount64(candidates) <= 1) return candidates;
    if (popCount64(candidates) == 2) {
        // Two pieces are told apart by their files, and by their ranks only on a common file.
        const bool commonFile = !(candidates & ~fileMask(fileOf(bitScanForward(candidates))));
        const bool namesRank = text[1] >= '1' && text[1] <= '8';
        // For rooks on a1 and a5, "R1a3" picks a1. For knights on b1 and f3, "Nfd2" picks f3,
        // while "Nxd2" names no square and leaves none.
        return commonFile == namesRank ? candidates & squaresNamedBy(text[1]) : 0;
    }
    // With three or more candidates every mark between the piece letter and the target must fit:
    // "Qh4e1" is cut to "Qh4", which keeps only h4.
    text.remove_suffix(2);
    if (text.ends_with('x') || text.ends_with('-')) text.remove_suffix(1);
    for (std::size_t i = 1; i < text.size(); ++i) candidates &= squaresNamedBy(text[i]);
    return candidates;
}

Move resolvePieceMove(std::string_view text, PieceKind kind, Square to, const Board& board) {
    if (kind == King) return {board.kingSquare[board.sideToMove], to, King};
    const Bitboard origins = narrowOrigins(legalOrigins(kind, to, board), text);
    // No candidate and several candidates alike give noMove, so an ambiguous text is never settled
    // by a guess.
    return popCount64(origins) == 1 ? Move(bitScanForward(origins), to, kind) : noMove;
}

Move resolvePawnMove(std::string_view text, Square to, PieceKind promotion, const Board& board) {
    const int step = pawnStep(board.sideToMove);
    const bool captures = text.find('x') != std::string_view::npos;
    const Bitboard pawns =
        board.pawns(board.sideToMove) & (captures ? squaresNamedBy(text[0]) : allSquares);
    // For White, "exd5" tries c4 and e4, and the file letter has already ruled out c4. For a plain
    // advance the single step comes first, so with pawns on e2 and e3 "e4" moves the front one.
    const auto origins =
        captures ? std::array{to - step - 1, to - step + 1} : std::array{to - step, to - 2 * step};
    for (const Square from : origins) {
        if (pawns & squareMask(from)) return {from, to, Pawn, promotion};
    }
    return noMove;
}

// Takes a final "=Q" or the like off the text.
PieceKind takePromotion(std::string_view& text) {
    // An unknown letter after the equals sign leaves the text as it was.
    if (text.size() < 2 || text[text.size() - 2] != '=') return noPromotion;
    const auto promotion = promotionFromLetter(text.back(), White);
    if (promotion) text.remove_suffix(2);
    return promotion.value_or(noPromotion);
}

} // namespace

std::string moveToSan(Move move, const Board& board) {
    std::string text = sanWithoutCheckMark(move, board);
    const Board next = board.after(move);
    // A check with the game still undecided gets '+', and one that ends it gets '#'.
    if (next.inCheck()) text += next.gameStatus() == NoColour ? '+' : '#';
    return text;
}

std::string moveToSanOrNone(Move move, const Board& board) {
    // Legality is tested first because moveToSan plays the move to find its check mark.
    return board.isLegal(move) ? moveToSan(move, board) : "none";
}

Move resolveSan(std::string_view text, const Board& board) {
    // Has to go before the comparisons below, which look at the whole text or at its end.
    if (text.ends_with('+') || text.ends_with('#')) text.remove_suffix(1);
    for (const Wing wing : allWings) {
        if (text == castlingTexts[wing]) return Move::castling(wing);
    }

    const PieceKind promotion = takePromotion(text);
    // squareFromName reads two characters without checking that they exist.
    if (text.size() < 2) return noMove;
    const Square to = squareFromName(text.substr(text.size() - 2));
    if (!isOnBoard(to)) return noMove;

    // Case decides here: "b4" is a pawn move, while "Bb4" goes on to the piece letters.
    if (text[0] >= 'a' && text[0] <= 'h') return resolvePawnMove(text, to, promotion, board);
    const auto piece = pieceFromLetter(text[0]);
    if (!piece || piece->colour != White || piece->kind == Pawn) return noMove;
    return resolvePieceMove(text, piece->kind, to, board);
}

// The board is a copy on which the line is played out, since each move must be written from the
// position before it. If Black is to move at number 12, e5 and Nf3 give "12... ", "e5 ", "13. ",
// "Nf3 ". Numbers are pieces of their own.
std::vector<std::string> numberVariation(Board board, std::span<const Move> moves,
                                         int firstMoveNumber) {
    std::vector<std::string> pieces;
    int number = firstMoveNumber;
    if (board.sideToMove == Black) pieces.push_back(toString(number++) + "... ");
    for (const Move move : moves) {
        if (board.sideToMove == White) pieces.push_back(toString(number++) + ". ");
        pieces.push_back(moveToSan(move, board) + " ");
        board.makeMove(move);
    }
    return pieces;
}

} // namespace torva
