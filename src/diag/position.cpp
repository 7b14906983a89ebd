// What the engine sees in a position.

#include "diag/diagnostics.h"
#include "eval/evaluator.h"
#include "notation/san.h"
#include "platform/console.h"
#include "search/exchange.h"
#include "search/search_node.h"
#include "util/text.h"

namespace torva {
namespace {

std::vector<std::string> legalMoveTexts(const Board& board, const MoveList& candidates) {
    std::vector<std::string> texts;
    for (const Move move : filterLegalMoves(board, candidates)) {
        texts.push_back(moveToSan(move, board));
    }
    return texts;
}

void printCountedList(Words moves) {
    writeStdout("N: " + toString(moves.size()) + " {" + join(moves, ",") + "}\n");
}

} // namespace

void printEvaluation(const Board& board) {
    Evaluator evaluator;
    evaluator.verbose = true;
    evaluator.evaluate(board, infiniteScore);
}

void printLegalMoves(const Board& board) {
    MoveList candidates;
    board.generateMoves(candidates);
    printCountedList(legalMoveTexts(board, candidates));
}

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
    if (!board.isLegal(move)) return;
    const int value = move.isCastling() ? 0 : staticExchange(board, move);
    writeStdout("SEE Score: " + toString(value) + "\n");
}

} // namespace torva
