// Below the horizon only captures are searched, until the position is quiet enough to evaluate.

#include "search/player.h"

#include <algorithm>

namespace torva {
namespace {

// The most that a capture is expected to gain beyond the piece that it takes.
constexpr int deltaMargin = 95;

// A capture of anything cheaper than this cannot lift the score to best.
int leastUsefulVictim(const Board& board, int best) {
    return best - board.materialBalance() - deltaMargin;
}

Bitboard enemiesWorthAtLeast(const Board& board, int value) {
    Bitboard enemies = 0;
    for (const PieceKind kind : {Queen, Rook, Bishop, Knight, Pawn}) {
        if (pieceValues[kind] >= value) enemies |= board.pieces[board.opponent()][kind];
    }
    return enemies;
}

// En passant counts as taking nothing.
int victimValue(const Board& board, Move move) {
    return board.isOccupied(move.to()) ? pieceValues[board.kindOn[move.to()]] : 0;
}

} // namespace

int Player::quiesce(const Board& board, int alpha, int beta) {
    ++statistics.qnodes;
    if (checkTime()) return alpha;

    // The side to move need not capture, so it gets at least the score as it stands.
    const int standPat = evaluator.evaluate(board, beta);
    if (standPat >= beta) return beta;
    return searchCaptures(board, std::max(standPat, alpha), beta);
}

int Player::searchCaptures(const Board& board, int best, int beta) {
    // Leaving out the cheap victims here saves working out their exchanges.
    const Bitboard victims = enemiesWorthAtLeast(board, leastUsefulVictim(board, best));
    if (!victims) return best;

    MoveList captures;
    MoveList losing;
    RankedMoves ranked;
    board.generateCaptures(captures, victims);
    // Each child is evaluated first thing. Working out the exchanges gives its slot time to come.
    for (const Move move : captures) {
        sharedTables.evaluation.scores.prefetch(board.keyAfterCapture(move));
    }
    orderCaptures(board, captures, ranked, losing);

    while (const Move move = ranked.takeBest()) {
        if (victimValue(board, move) < leastUsefulVictim(board, best)) continue;
        const Board child = board.after(move);
        if (child.leftInCheck()) continue;

        const int score = -quiesce(child, -beta, -best);
        if (score >= beta || timeUp) return beta;
        best = std::max(best, score);
    }
    return best;
}

} // namespace torva
