/*
 * Steps a cursor through the moves, changing board and moveIndex together so that position()
 * matches the current move.
 */
#include "pgn/game_record.h"

namespace torva {

void GameRecord::setStartPosition(const Board& position) {
    startPosition = position;
    reset();
}

void GameRecord::reset() {
    board = startPosition;
    moveIndex = 0;
}

bool GameRecord::nextMove() {
    if (!hasCurrentMove()) return false;
    board.makeMove(moves[moveIndex++]);
    return true;
}

} // namespace torva
