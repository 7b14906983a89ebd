/*
 * Runs a node's moves through four stages that share one ranked queue. next() empties the queue,
 * and only then does beginNextStage() fill it for the stage that follows. Moves handed out as
 * stored move or killer are remembered, so that later stages skip them.
 */
#include "search/move_picker.h"

namespace torva {
namespace {

// A killer comes from another position. A queen's never fits, as her moves carry other codes.
bool killerFits(const Board& board, Move killer) {
    return !killer.isCastling() && board.kindOn[killer.from()] == killer.piece() &&
           board.isPseudoLegal(killer);
}

} // namespace

MovePicker::MovePicker(const Board& board, Move storedMove, const KillerPair& killers,
                       const HistoryTable& history)
    : board(board), killers(killers), history(history) {
    // Two positions can share a key, and then the stored move may be anything.
    if (storedMove && board.isPseudoLegal(storedMove)) pending.add(storedMove, 0);
}

Move MovePicker::next() {
    do {
        while (const Move move = pending.takeBest()) {
            if (wasTried(move)) continue;
            // One stored move and two killers at most come through here, which just fills the
            // three slots.
            if (stage == Stage::StoredMove || stage == Stage::Killers) tried[triedCount++] = move;
            return move;
        }
    } while (beginNextStage());
    return noMove;
}

bool MovePicker::wasTried(Move move) const {
    return move.sameAs(tried[0]) || move.sameAs(tried[1]) || move.sameAs(tried[2]);
}

bool MovePicker::beginNextStage() {
    switch (stage) {
    case Stage::StoredMove: addCaptures(); break;
    case Stage::Captures: addKillers(); break;
    case Stage::Killers: addQuietMoves(); break;
    case Stage::QuietMoves: return false;
    }
    // Counted before next() drops the moves already tried, so it can exceed the number handed out.
    movesInStage = static_cast<int>(pending.size());
    return true;
}

void MovePicker::addCaptures() {
    stage = Stage::Captures;
    MoveList captures;
    board.generateCaptures(captures);
    orderCaptures(board, captures, pending, losingCaptures);
}

void MovePicker::addKillers() {
    stage = Stage::Killers;
    // Equal scores come out last added first, so the second killer goes in first.
    for (const Move killer : {killers.second, killers.first}) {
        if (killerFits(board, killer)) pending.add(killer, 0);
    }
}

void MovePicker::addQuietMoves() {
    stage = Stage::QuietMoves;
    MoveList moves;
    board.generateQuietMoves(moves);
    orderQuietMoves(board, moves, history, pending);
    // Set aside by the captures stage; here their loss is taken off their history score.
    orderQuietMoves(board, losingCaptures, history, pending);
}

} // namespace torva
