// Moves on the game board, and the end of the game.

#include "notation/coordinates.h"
#include "notation/san.h"
#include "platform/console.h"
#include "protocol/exception.h"
#include "util/text.h"
#include "xboard/winboard_controller.h"

namespace torva {
namespace {

// The line that announces the end of the game, if it has ended. A mate comes before any draw.
std::optional<std::string_view> gameEnding(const Board& board, const GameHistory& history) {
    if (board.legalMoves().empty()) {
        if (!board.inCheck()) return "1/2-1/2 {Stalemate}\n";
        return board.sideToMove == Black ? "1-0 {White mates}\n" : "0-1 {Black mates}\n";
    }
    switch (history.detectDraw(board)) {
    case Draw::Repetition: return "1/2-1/2 {3-fold repetition}\n";
    case Draw::InsufficientMaterial: return "1/2-1/2 {Insufficient material}\n";
    case Draw::FiftyMoves: return "1/2-1/2 {Fifty move rule}\n";
    case Draw::None: break;
    }
    return std::nullopt;
}

} // namespace

// Decides what the move starts: nothing in force mode, the reply that a ponder search has guessed,
// or else a new search, for the reply or for the analysis.
void WinboardController::handleMoveInput(Words arguments) {
    if (arguments.empty()) return;
    const Move move = readLegalMove(arguments.front());
    if (activity == Activity::Thinking) throw Exception("Error: move during think. Use force.");
    if (mode == WinboardMode::Force) return recordMove(move);
    if (activity == Activity::Pondering && move.sameAs(expectedPonderMove)) {
        return takePonderHit(move);
    }

    // Ended before the move is played, so that nothing of the old search follows the new board.
    cancelSearch();
    clocks.opponentClock().stop(moveCountOfMover());
    if (playGameMove(move)) return;
    writeStdout("STATUS: USERMOVE PROCESSED, BEGINNING MAIN THINKING\n");
    clocks.engineClock().start();
    startSearch(mode == WinboardMode::Analyze ? Activity::Analysing : Activity::Thinking);
}

Move WinboardController::readLegalMove(const std::string& word) const {
    Move move = parseCoordinateMove(word, gameBoard);
    if (!move) move = resolveSan(word, gameBoard);
    if (move == noMove) throw Exception("Error (Unknown Command): " + printable(word));
    if (!gameBoard.isLegal(move)) throw Exception("Illegal move (not legal): " + printable(word));
    return move;
}

void WinboardController::recordMove(Move move) {
    player.gameHistory.push(gameBoard, move);
    gameBoard.makeMove(move);
    expectedPonderMove = noMove;
    clocks.noteMove();
}

// True if the move ends the game. The engine's move line must then come before the result.
bool WinboardController::playGameMove(Move move, std::string_view moveLine) {
    recordMove(move);
    showBoard();
    const auto ending = gameEnding(gameBoard, player.gameHistory);
    if (ending) writeStdout(std::string(moveLine).append(*ending));
    return ending.has_value();
}

bool WinboardController::wouldEndGame(Move move) {
    player.gameHistory.push(gameBoard, move);
    const bool ends = gameEnding(gameBoard.after(move), player.gameHistory).has_value();
    player.gameHistory.takeBack();
    return ends;
}

// How many moves the side to move will have made in this game, the coming one included.
int WinboardController::moveCountOfMover() const {
    return static_cast<int>(player.gameHistory.entries().size() / 2 + 1);
}

} // namespace torva
