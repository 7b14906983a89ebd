#pragma once

#include "pgn/game_record.h"
#include "protocol/controller.h"
#include "util/text.h"
#include "util/thread_service.h"
#include "xboard/game_clocks.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace torva {

enum class WinboardMode {
    Match,   // The engine answers each move.
    Force,   // Moves are only recorded.
    Analyze, // A search without a limit follows the position.
};

// What the interface has told about the current game.
struct MatchInfo {
    int ownRating = 0;
    int opponentRating = 0;
    bool opponentIsComputer = false;
    bool logged = false;
    std::string opponentName = unknownTag;
    std::string icsHost = "LOCAL";
};

// The xboard protocol, which is also the language of a person at the console.
//
// One lock guards every member, the player's game history included. A handler runs with it held,
// and so does all that the search thread does before and after Player::think. Each therefore sees
// the other's work either whole or not at all.
class WinboardController final : public Controller {
public:
    explicit WinboardController(SharedTables& tables) : Controller(tables) {}

    void initialize(const SettingsStore& store) override;
    void processCommand(std::string_view line) override;
    Board getBoard() const override;
    void showPrompt() const override;

    // The search's result is dropped.
    void endSearch() override;
    bool isSearching() const override;
    void noteEngineCommand() override;

private:
    enum class Activity { Idle, Thinking, Pondering, Analysing };

    static constexpr const char* invalidFenMessage = "Error (Process Error): Invalid FEN string";

    // Gets the words that follow the keyword.
    using CommandHandler = void (WinboardController::*)(Words);

    // Gives the lock up for its lifetime, within a handler that has to wait or work long.
    class Unlocked {
    public:
        explicit Unlocked(std::mutex& held) : lock(held) { lock.unlock(); }
        Unlocked(const Unlocked&) = delete;
        Unlocked& operator=(const Unlocked&) = delete;
        ~Unlocked() { lock.lock(); }

    private:
        std::mutex& lock;
    };

    // winboard_controller.cpp
    static const std::map<std::string_view, CommandHandler> commandMap;
    void writePrompt() const;
    void handleQuit(Words arguments);
    void handleIgnored(Words arguments);

    // moves.cpp
    void handleMoveInput(Words arguments);
    Move readLegalMove(const std::string& word) const;
    void recordMove(Move move);
    bool playGameMove(Move move, std::string_view moveLine = {});
    bool wouldEndGame(Move move);
    int moveCountOfMover() const;

    // thinking.cpp
    void startSearch(Activity kind);
    void resumeSearch(Activity kind, double milliseconds);
    void launchSearch();
    void prepareSearch(Activity kind, const Board& position, double milliseconds);
    void cancelSearch();
    void runXboardSearch();
    void finishSearch(const SearchResult& result);
    void playEngineMove(const SearchResult& result);

    // pondering.cpp
    void handleHard(Words arguments);
    void handleEasy(Words arguments);
    void startPondering();
    void stopPondering();
    void takePonderHit(Move move);

    // analysis.cpp
    void handleAnalyze(Words arguments);
    void handleAnalysisStatus(Words arguments);
    void handleExit(Words arguments);
    void resumeAnalysis();

    // game_control.cpp
    void handleNew(Words arguments);
    void handleGo(Words arguments);
    void handleForce(Words arguments);
    void handlePlayOther(Words arguments);
    void handleMoveNow(Words arguments);
    void handleTime(Words arguments);
    void handleOtim(Words arguments);
    void handleLevel(Words arguments);
    void handleClocks(Words arguments);

    // position.cpp
    void handleSetBoard(Words arguments);
    void handleToFen(Words arguments);
    void handleShow(Words arguments);
    void handleUndo(Words arguments);
    void handleRemove(Words arguments);
    void takeBack(std::size_t plies);
    void startGameFrom(const Board& position);
    void showBoard() const;

    // match.cpp
    void handleXboard(Words arguments);
    void handleProtover(Words arguments);
    void handleComputer(Words arguments);
    void handleName(Words arguments);
    void handleIcs(Words arguments);
    void handleRating(Words arguments);
    void handleResult(Words arguments);
    void logFinishedGame(const std::string& result);

    // console_commands.cpp
    void handleHint(Words arguments);
    void handleBk(Words arguments);
    void handleBookOn(Words arguments);
    void handleBookOff(Words arguments);
    void handlePost(Words arguments);
    void handleNoPost(Words arguments);
    void handleConfig(Words arguments);
    void loadGames(Words arguments);
    void playLoadedGame(Words arguments);
    void showReplayPosition();
    void replayNextMove();

    // diagnostics.cpp
    void handleEval(Words arguments);
    void handleGenMoves(Words arguments);
    void handleGenCaptures(Words arguments);
    void handleGenNonCaptures(Words arguments);
    void handleTtLookup(Words arguments);
    void handleSee(Words arguments);
    void handleMoveGenBench(Words arguments);
    void handleClearTrans(Words arguments);

    mutable std::mutex stateLock;

    // A ponder search that ends before the opponent has moved waits here.
    std::condition_variable ponderEnded;

    Board gameBoard;
    GameClocks clocks;
    MatchInfo matchInfo;
    WinboardMode mode = WinboardMode::Match;
    bool bookEnabled = false;
    bool ponderEnabled = false;
    bool xboardMode = false; // An interface is listening, and wants no prompt.
    std::string logFile;
    std::vector<GameRecord> loadedGames; // The search thread never touches these.

    // The game that playloaded shows, while it waits for a Return before each move.
    std::optional<GameRecord> replayedGame;

    // Setting it to Idle under a running search tells that search to drop its result.
    Activity activity = Activity::Idle;
    ThreadIndex searchThread = noThread;

    // The position that the search thread is to take up next.
    std::optional<Board> positionToSearch;

    // What the engine's last search expects to be played on the game board, or none.
    Move expectedPonderMove = noMove;
};

} // namespace torva
