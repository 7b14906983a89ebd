#include "notation/fen.h"
#include "eval/evaluator.h"
#include "harness.h"
#include "search/exchange.h"

namespace {

// Made once for all inputs.
struct SmallCaches : torva::EvalCaches {
    SmallCaches() { torva::require(scores.allocate(500) && pawns.allocate(500)); }
};

} // namespace

void torva::fuzz(std::string_view input) {
    Board board;
    if (!board.setFromFen(input)) return;

    // Whatever the reader accepts can be shown, and its moves fit a list.
    require(!board.toDiagram().empty());
    const MoveList moves = board.legalMoves();
    if (!board.isPlayable()) return;

    require(playablePosition(toStandardFen(board, 1)).has_value());
    static SmallCaches caches;
    Evaluator(caches).evaluate(board, 0);
    for (const Move move : moves) {
        requireSoundMove(board, move);
        if (!move.isCastling()) staticExchange(board, move);
    }
}
