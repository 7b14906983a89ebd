// Hints, the book, switches, and replaying games from a file.

#include "notation/san.h"
#include "pgn/reader.h"
#include "platform/console.h"
#include "platform/timer.h"
#include "protocol/pgn_faults.h"
#include "util/text.h"
#include "xboard/winboard_controller.h"

#include <utility>

namespace torva {

void WinboardController::handleHint(Words /*arguments*/) {
    if (expectedPonderMove) writeStdout("Hint: " + moveToSan(expectedPonderMove, gameBoard) + "\n");
    writeStdout("\n");
}

void WinboardController::handleBk(Words /*arguments*/) {
    const auto position = player.book().findPosition(gameBoard);
    writeStdout((position ? position->formatListing(gameBoard) : " Position Not in Book\n") + "\n");
}

void WinboardController::handleBookOn(Words /*arguments*/) {
    bookEnabled = true;
}

void WinboardController::handleBookOff(Words /*arguments*/) {
    bookEnabled = false;
}

void WinboardController::handlePost(Words /*arguments*/) {
    player.setOption(Setting::ShowThinking, true);
}

void WinboardController::handleNoPost(Words /*arguments*/) {
    player.setOption(Setting::ShowThinking, false);
}

void WinboardController::handleConfig(Words /*arguments*/) {
    static constexpr auto shown = std::to_array<std::pair<std::string_view, Setting>>({
        {"Transposition Entries", Setting::TranspositionEntries},
        {"Null Enabled", Setting::NullEnabled},
        {"Null Depth", Setting::NullDepth},
        {"Pawn Trans Entries", Setting::PawnTransEntries},
        {"Eval Cache Entries", Setting::EvalCacheEntries},
        {"Lazy Eval Enabled", Setting::LazyEvaluation},
        {"Lazy Window", Setting::LazyWindow},
        {"Aspiration Enabled", Setting::AspirationEnabled},
        {"Aspiration Window", Setting::AspirationWindow},
        {"Extended Futility Window", Setting::ExtendedFutilityWindow},
        {"Razor Point", Setting::RazorPoint},
        {"Contempt Factor", Setting::Contempt},
        {"Iterative Deepening", Setting::IterativeDeepeningStart},
    });
    std::string lines;
    for (const auto& [label, setting] : shown) {
        const int value = player.option(setting);
        const bool plies = declarationOf(setting).type == SettingType::Plies;
        lines += "PLAYER: " + std::string(label) + ": " + toString(plies ? value / onePly : value) +
                 "\n";
    }
    writeStdout(lines);
}

// The file's name is one word, as every command is parted at blanks, so it can hold none.
void WinboardController::loadGames(Words arguments) {
    if (arguments.empty()) return writeStdout("Error: load takes the name of a PGN file\n");
    // A large file would hold up the commands that end the search.
    if (activity != Activity::Idle) {
        return writeStdout("Error: cannot load games during a search\n");
    }
    const Unlocked unlocked(stateLock);
    const double start = nowSeconds();
    // A file that cannot be read to its end leaves the games of the last load as they were.
    if (FileProblem problem; !loadPgnFile(arguments.front(), loadedGames, problem, printPgnFault)) {
        writeStdout("Error: " + printable(problem.text) + "\n");
        writeStdout("Games still loaded: " + toString(loadedGames.size()) + "\n");
        return;
    }
    writeStdout("Loaded Games: " + toString(loadedGames.size()) + "\n");
    writeStdout("Load Time: " + toString(nowSeconds() - start) + "s\n");
}

void WinboardController::playLoadedGame(Words arguments) {
    if (arguments.empty()) return;
    const int index = parseDecimal(arguments.front());
    if (index < 0 || std::cmp_greater_equal(index, loadedGames.size())) return;
    replayedGame = loadedGames[index];
    replayedGame->reset();
    showReplayPosition();
}

// After the last move, the result as well, and the replay is over.
void WinboardController::showReplayPosition() {
    const GameRecord& game = *replayedGame;
    writeStdout(game.position().toDiagram() + "\n");
    if (game.hasCurrentMove()) return;
    writeStdout(game.result + "\n\n");
    replayedGame.reset();
}

void WinboardController::replayNextMove() {
    GameRecord& game = *replayedGame;
    writeStdout("Move: " + moveToSan(game.currentMove(), game.position()) + "\n");
    game.nextMove();
    showReplayPosition();
}

} // namespace torva
