/*
 * Splits a console line into words, runs the handler that belongs to it and writes the prompt.
 * processCommand serves a running replay first, then looks for the first word in commandMap, and
 * reads a line without a keyword as a move. Handlers run with stateLock held, since the search
 * thread works on the same members. The public methods take that lock themselves, so a handler
 * must not call them: one thread cannot lock a std::mutex twice.
 */
#include "xboard/winboard_controller.h"

#include "platform/console.h"

namespace torva {

// A word that is missing here is read as a move and, if it is none, ends in the unknown command
// error. That is why words without effect still have an entry.
const std::map<std::string_view, WinboardController::CommandHandler> WinboardController::commandMap{
    {"new", &WinboardController::handleNew},
    {"quit", &WinboardController::handleQuit},
    {"xboard", &WinboardController::handleXboard},
    {"hard", &WinboardController::handleHard},
    {"easy", &WinboardController::handleEasy},
    {"go", &WinboardController::handleGo},
    {"result", &WinboardController::handleResult},
    {"time", &WinboardController::handleTime},
    {"otim", &WinboardController::handleOtim},
    {"computer", &WinboardController::handleComputer},
    {"name", &WinboardController::handleName},
    {"ics", &WinboardController::handleIcs},
    {"protover", &WinboardController::handleProtover},
    {"force", &WinboardController::handleForce},
    {"level", &WinboardController::handleLevel},
    {"hint", &WinboardController::handleHint},
    {"bk", &WinboardController::handleBk},
    {"rating", &WinboardController::handleRating},
    {"post", &WinboardController::handlePost},
    {"nopost", &WinboardController::handleNoPost},
    {"random", &WinboardController::handleIgnored},
    {"accepted", &WinboardController::handleIgnored},
    {"rejected", &WinboardController::handleIgnored},
    {"load", &WinboardController::loadGames},
    {"playloaded", &WinboardController::playLoadedGame},
    {"clocks", &WinboardController::handleClocks},
    {"tofen", &WinboardController::handleToFen},
    {"setboard", &WinboardController::handleSetBoard},
    {"eval", &WinboardController::handleEval},
    {"genmoves", &WinboardController::handleGenMoves},
    {"analyze", &WinboardController::handleAnalyze},
    {".", &WinboardController::handleAnalysisStatus},
    {"exit", &WinboardController::handleExit},
    {"bkon", &WinboardController::handleBookOn},
    {"bkoff", &WinboardController::handleBookOff},
    // There is no limit by depth, but interfaces send it with each game and must not see an error.
    {"sd", &WinboardController::handleIgnored},
    {"show", &WinboardController::handleShow},
    {"gencapmoves", &WinboardController::handleGenCaptures},
    {"undo", &WinboardController::handleUndo},
    {"remove", &WinboardController::handleRemove},
    {"playother", &WinboardController::handlePlayOther},
    {"?", &WinboardController::handleMoveNow},
    {"config", &WinboardController::handleConfig},
    {"___move", &WinboardController::handleMoveInput},
    {"ttlookup", &WinboardController::handleTtLookup},
    {"see", &WinboardController::handleSee},
    {"movegenbench", &WinboardController::handleMoveGenBench},
    {"gennoncap", &WinboardController::handleGenNonCaptures},
    {"cleartrans", &WinboardController::handleClearTrans},
};

void WinboardController::initialize(const SettingsStore& store) {
    const std::lock_guard lock(stateLock);
    logFile = configuredText(store, Setting::LogFile);
    clocks.setTimeControl(configuredText(store, Setting::TimeControl));
    bookEnabled = configuredValue(store, Setting::UseBook);
    ponderEnabled = configuredValue(store, Setting::Ponder);
    gameBoard.setInitialPosition();
    showBoard();
    writePrompt();
}

void WinboardController::processCommand(std::string_view line) {
    const auto words = tokenize(line);
    // Held until the return, also when a handler throws, except while a handler gives it up
    // through Unlocked.
    const std::lock_guard lock(stateLock);
    // A replay takes an empty line for its Return. Any other line ends it, and is a command.
    if (replayedGame) {
        if (words.empty()) {
            replayNextMove();
            return writePrompt();
        }
        replayedGame.reset();
    }
    if (words.empty()) return writePrompt();

    // The keyword is cut off: "level 40 5 0" reaches handleLevel as 40, 5 and 0. The words live
    // only until this method returns, so a handler must copy what it keeps.
    if (const auto command = commandMap.find(words.front()); command != commandMap.end()) {
        (this->*command->second)(Words(words).subspan(1));
        writePrompt();
    } else {
        handleMoveInput(words);
        // In a match the prompt comes with the engine's reply.
        if (mode == WinboardMode::Force) writePrompt();
    }
}

// Returns a copy made under the lock, so the caller can read it while the game goes on.
Board WinboardController::getBoard() const {
    const std::lock_guard lock(stateLock);
    return gameBoard;
}

// A ponder search that has ended but still waits for the opponent's move counts as running.
bool WinboardController::isSearching() const {
    const std::lock_guard lock(stateLock);
    return activity != Activity::Idle;
}

// Ends a replay as a line with words does in processCommand, so that a later empty line brings
// only the prompt.
void WinboardController::noteEngineCommand() {
    const std::lock_guard lock(stateLock);
    replayedGame.reset();
}

void WinboardController::showPrompt() const {
    const std::lock_guard lock(stateLock);
    writePrompt();
}

void WinboardController::writePrompt() const {
    // The replay is asked for first, so its prompt appears even when an interface is listening.
    if (replayedGame) return writeStdout("Return for next move...");
    if (xboardMode) return;
    // The texts stand in the order of WinboardMode, whose value is the index: White to move in
    // force mode gives " White<force>: ".
    constexpr std::array modeTexts{"<match>: ", "<force>: ", "<analyze>: "};
    const std::string side = gameBoard.sideToMove == White ? " White" : " Black";
    writeStdout(side + modeTexts[static_cast<std::size_t>(mode)]);
}

// commandMap needs a member that takes Words, while the base class has one without arguments.
void WinboardController::handleQuit(Words /*arguments*/) {
    Controller::handleQuit();
}

void WinboardController::handleIgnored(Words /*arguments*/) {}

} // namespace torva
