/*
 * Maps the first word of a command line to its handler and sets up the position that a later
 * search starts from. The board and the player's game history change together: both are reset,
 * then each move goes into both. Whatever resets them ends a running search first, since its
 * thread reads the board.
 */
#include "uci/uci_controller.h"

#include "notation/coordinates.h"
#include "notation/fen.h"
#include "platform/console.h"

#include <algorithm>
#include <map>

namespace torva {

void UCIController::initialize(const SettingsStore& store) {
    endSearch();
    // The store is kept by address, so it must outlive its use here.
    settings = &store;
    board.setInitialPosition();
    player.gameHistory.clear();
}

void UCIController::processCommand(std::string_view line) {
    static const std::map<std::string_view, void (UCIController::*)(Words)> commandMap{
        {"uci", &UCIController::handleUci},
        {"setoption", &UCIController::handleSetOption},
        {"isready", &UCIController::handleIsReady},
        {"quit", &UCIController::handleQuit},
        {"position", &UCIController::handlePosition},
        {"go", &UCIController::handleGo},
        {"stop", &UCIController::handleStop},
        {"ponderhit", &UCIController::handlePonderHit},
    };

    const auto words = tokenize(line);
    if (words.empty()) return;
    const auto command = commandMap.find(words.front());
    // The handler gets a view into words, which lives until the call returns. An unknown command
    // is dropped silently.
    if (command != commandMap.end()) (this->*command->second)(Words(words).subspan(1));
}

void UCIController::handleIsReady(Words /*arguments*/) {
    writeStdout("readyok\n");
}

void UCIController::handleQuit(Words /*arguments*/) {
    Controller::handleQuit();
}

void UCIController::handlePosition(Words arguments) {
    endSearch();
    if (arguments.empty()) return;

    Words rest = arguments.subspan(1);
    if (arguments.front() == "startpos") {
        board.setInitialPosition();
    } else if (arguments.front() == "fen") {
        // If "moves" is absent, the FEN takes all the remaining words.
        const Words fen(rest.begin(), std::ranges::find(rest, "moves"));
        const auto position = playablePosition(join(fen));
        if (!position) return writeStdout("UCICONTROLLER: Invalid FEN string\n");
        board = *position;
        rest = rest.subspan(fen.size());
    } else {
        return;
    }

    player.gameHistory.clear();
    if (!rest.empty() && rest.front() == "moves") playMoves(rest.subspan(1));
}

void UCIController::playMoves(Words moves) {
    for (const std::string& word : moves) {
        const Move move = parseCoordinateMove(word, board);
        if (!board.isLegal(move)) return writeStdout("UCICONTROLLER: Illegal Move List\n");
        // The history is given the board as it stood before the move, so this must precede
        // makeMove.
        player.gameHistory.push(board, move);
        board.makeMove(move);
    }
}

} // namespace torva
