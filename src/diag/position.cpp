// What the engine sees in a position.

#include "diag/diagnostics.h"
#include "eval/evaluator.h"
#include "notation/san.h"
#include "platform/console.h"
#include "search/exchange.h"
#include "search/search_node.h"
#include "util/text.h"

#include <algorithm>

namespace torva {
namespace {

// Filters before writing notation, so moveToSan is asked about legal moves alone, and the texts
// keep the order of the filtered list.
std::vector<std::string> legalMoveTexts(const Board& board, const MoveList& candidates) {
    std::vector<std::string> texts;
    for (const Move move : filterLegalMoves(board, candidates)) {
        texts.push_back(moveToSan(move, board));
    }
    return texts;
}

// Two moves come out as N: 2 {e4,d4}, and a position without any as N: 0 {}.
void printCountedList(Words moves) {
    writeStdout("N: " + toString(moves.size()) + " {" + join(moves, ",") + "}\n");
}

} // namespace

void printEvaluation(const Board& board, EvalCaches& caches) {
    Evaluator evaluator(caches);
    // The printing hangs on this callback, which has to be set before evaluate runs; if evaluate
    // does not reach the positional terms, nothing is printed.
    evaluator.reportTerms = [](int positional, const PositionalTerms& terms) {
        const auto line = [](const char* label, int value) {
            return label + toString(value) + "\n";
        };
        // Queen and King Safety are printed as a constant 0 and do not come from the terms.
        writeStdout("*** In Order of Importance ***\n\n" + line("-Positional Score: ", positional) +
                    line("\tCastle Score: ", terms.castle) +
                    line("\tPiece Table (Piece Placement Assessment): ", terms.pieceTable) +
                    line("\tQueen: ", 0) + line("\tPawn Score: ", terms.pawnScore) +
                    line("\tKing Safety: ", 0) + line("\tTropism: ", terms.tropism) +
                    line("\tMobility: ", terms.mobility));
    };
    evaluator.evaluate(board, infiniteScore);
}

void printLegalMoves(const Board& board) {
    MoveList candidates;
    board.generateMoves(candidates);
    printCountedList(legalMoveTexts(board, candidates));
}

// Unlike the other two lists, this one has a line for each move and no count, so a position
// without legal captures prints nothing.
void printLegalCaptures(const Board& board) {
    MoveList candidates;
    board.generateCaptures(candidates);
    for (const std::string& text : legalMoveTexts(board, candidates)) writeStdout(text + "\n");
}

void printLegalQuietMoves(const Board& board) {
    MoveList candidates;
    board.generateQuietMoves(candidates);
    printCountedList(legalMoveTexts(board, candidates));
}

void printExchangeValue(const Board& board, std::string_view san) {
    const Move move = resolveSan(san, board);
    // The piece that a pawn promotes to has no part in the exchange, and need not be named.
    const auto sameSquares = [move](Move legal) {
        return legal.from() == move.from() && legal.to() == move.to();
    };
    // Whatever resolveSan makes of the text, it goes on only if its two squares match a legal
    // move.
    if (std::ranges::none_of(board.legalMoves(), sameSquares)) return;
    // Castling captures nothing, so it is worth 0 without asking staticExchange.
    const int value = move.isCastling() ? 0 : staticExchange(board, move);
    writeStdout("SEE Score: " + toString(value) + "\n");
}

} // namespace torva
