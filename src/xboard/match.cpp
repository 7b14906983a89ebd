// What an interface and the engine tell each other about a game, and the log of finished games.

#include "platform/console.h"
#include "platform/signals.h"
#include "protocol/identity.h"
#include "util/text.h"
#include "xboard/winboard_controller.h"

namespace torva {

void WinboardController::handleXboard(Words /*arguments*/) {
    xboardMode = true;
    player.setOption(Setting::Display, static_cast<int>(DisplayKind::Legacy));
    // xboard interrupts an engine before most moves, in case it does not read while it thinks.
    ignoreInterrupts();
    // It also terminates the engine right behind the last "result", which is still to be logged.
    delayTermination();
}

// Without ping=1 an interface sends no ping, which the engine does not know.
void WinboardController::handleProtover(Words /*arguments*/) {
    writeStdout("\nfeature myname=\"" + nameWithVersion() + "\"\n\n");
    for (const std::string feature : {"setboard=1", "playother=1", "analyze=1", "name=1", "ics=1",
                                      "colors=0", "san=1", "done=1"}) {
        writeStdout("feature " + feature + "\n");
    }
}

void WinboardController::handleComputer(Words /*arguments*/) {
    matchInfo.opponentIsComputer = true;
}

// A name may hold blanks, as a person's or an engine's with its version does.
void WinboardController::handleName(Words arguments) {
    if (!arguments.empty()) matchInfo.opponentName = join(arguments);
}

void WinboardController::handleIcs(Words arguments) {
    if (arguments.size() == 1) matchInfo.icsHost = arguments[0] == "-" ? "LOCAL" : arguments[0];
}

void WinboardController::handleRating(Words arguments) {
    if (arguments.size() != 2) return;
    matchInfo.ownRating = parseDecimal(arguments[0]);
    matchInfo.opponentRating = parseDecimal(arguments[1]);
}

void WinboardController::handleResult(Words arguments) {
    if (arguments.empty()) return;
    cancelSearch();
    logFinishedGame(arguments.front());
}

// A log that cannot be written is told in one line, and the match goes on.
void WinboardController::logFinishedGame(const std::string& result) {
    if (matchInfo.logged) return;
    matchInfo.logged = true;

    const auto& entries = player.gameHistory.entries();
    GameRecord game;
    game.setStartPosition(entries.empty() ? gameBoard : entries.front().boardBefore);
    for (const HistoryEntry& entry : entries) game.moves.push_back(entry.move);
    game.result = result;
    game.event = matchInfo.icsHost;

    const Colour own = clocks.engineSide();
    game.players[own] = engineName;
    game.elo[own] = matchInfo.ownRating;
    game.players[opponentOf(own)] = matchInfo.opponentName;
    game.elo[opponentOf(own)] = matchInfo.opponentRating;
    if (FileProblem problem; !game.appendToPgnFile(logFile, problem)) {
        writeStdout("Error: the game is not logged: " + printable(problem.text) + "\n");
    }
}

} // namespace torva
