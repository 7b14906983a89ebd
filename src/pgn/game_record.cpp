#include "pgn/game_record.h"

#include "notation/san.h"
#include "platform/console.h"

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

void GameRecord::replay() const {
    Board shown = startPosition;
    for (const Move move : moves) {
        writeStdout(shown.toDiagram() + "\nReturn for next move...");
        readStdinByte();
        writeStdout("Move: " + moveToSan(move, shown) + "\n");
        shown.makeMove(move);
    }
    writeStdout(shown.toDiagram() + "\n" + result + "\n\n");
}

} // namespace torva
