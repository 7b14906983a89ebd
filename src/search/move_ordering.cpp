#include "search/move_ordering.h"

#include "search/exchange.h"

#include <algorithm>

namespace torva {
namespace {

// Taking a dearer piece pays whatever follows, so that exchange is not worked out.
int captureGain(const Board& board, Move move) {
    const int faceValue = pieceValues[board.kindOn[move.to()]] - pieceValues[move.piece()];
    return faceValue > 0 ? faceValue : staticExchange(board, move);
}

} // namespace

void HistoryTable::reward(Move move, int plies) {
    // Leaves room in an int for the largest bonus, and for the gain of a capture.
    constexpr int largestCount = 1 << maxPlies;
    int& counter = counters[move.piece()][move.from()][move.to()];
    counter = std::min(counter + (1 << plies), largestCount);
}

void updateKillers(KillerPair& killers, Move move, int score) {
    if (score >= killers.firstScore) {
        killers = {move, killers.first, score, killers.firstScore};
    } else if (score >= killers.secondScore) {
        killers.second = move;
        killers.secondScore = score;
    }
}

void orderCaptures(const Board& board, const MoveList& captures, RankedMoves& out,
                   MoveList& losing) {
    for (const Move move : captures) {
        const int gain = captureGain(board, move);
        if (gain >= 0) {
            out.add(move, gain);
        } else {
            losing.add(move);
        }
    }
}

void orderQuietMoves(const Board& board, const MoveList& moves, const HistoryTable& history,
                     RankedMoves& out) {
    for (const Move move : moves) {
        const bool captures = !move.isCastling() && board.isOccupied(move.to());
        out.add(move, history[move] + (captures ? captureGain(board, move) : 0));
    }
}

} // namespace torva
