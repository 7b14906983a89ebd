#pragma once

#include "book/opening_book.h"
#include "eval/evaluator.h"
#include "search/game_history.h"
#include "search/move_ordering.h"
#include "search/search_node.h"
#include "search/settings.h"
#include "search/shared_tables.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace torva {

inline constexpr double noTimeLimit = -1;

struct SearchResult {
    Move move = noMove;          // None if the position has no legal move.
    Move expectedReply = noMove; // Legal after the move, or none.
    int score = 0;
};

// Chooses moves, one search at a time. Players that share their tables may not search at once
// either.
class Player {
public:
    // The tables must outlive the player.
    explicit Player(SharedTables& tables) : sharedTables(tables), evaluator(tables.evaluation) {}

    // Sizing and emptying them is for between searches only.
    SharedTables& tables() const { return sharedTables; }

    // Between searches only (player.cpp).

    // Takes every setting. The shared tables keep their sizes: their owner sizes them once.
    void configure(const EngineSettings& configuration);

    // A file that is no book leaves the book empty; false, and the problem then says why.
    bool loadBook(const std::string& path, FileProblem& problem);

    // Takes the other's book, without a copy of its own: a later load replaces it for this player
    // alone.
    void shareBook(const Player& other) { openingBook = other.openingBook; }

    // At any time, but a table's size only between searches (player.cpp).

    // A new size leaves its table empty. False, and no change, if the memory cannot be had.
    bool setOption(Setting setting, int value);

    int option(Setting setting) const { return settings[setting]; }
    const OpeningBook& book() const { return *openingBook; }

    // Searching (think.cpp).

    // Starts the search's clock and its time limit, in milliseconds, and copies what the search
    // needs of the game history.
    // Call it before starting the search's thread: a stop that follows is then never lost.
    void prepareSearch(double milliseconds);

    // A book move, or the best move of the deepest iteration that is completed.
    SearchResult think(const Board& board, int depthLimit = maxPlies - 1);

    // From any thread, beside a search (time_limit.cpp and reports.cpp).

    // The search ends within a few milliseconds, with the best move that it has found.
    void requestStop() { stopRequested = true; }

    // As requestStop, and the search prints nothing more.
    void abandonSearch();

    // Counts from now. The time that the search reports counts on from its start, as its nodes do.
    void setTimeLimit(double milliseconds);

    // What is left of the time limit, or noTimeLimit.
    double timeLeft() const;

    SearchProgress progress() const;
    RootMove currentRootMove() const { return {rootMove, rootMoveNumber}; }

    // The controller's to keep up; no search reads it.
    GameHistory gameHistory;

private:
    // What the transposition table says about a node.
    struct TableProbe {
        Move move = noMove;
        int score = 0;
        bool inCheck = false;
        bool decided = false; // The score is the node's value, and there is nothing to search.
    };

    // What a node has found so far, move by move, and stores in the table when it is done. It
    // starts with the table's move, which is kept if no move raises alpha.
    struct NodeState {
        Move bestMove = noMove;
        Bound bound = Bound::Upper; // Exact once a move has raised alpha.
        bool inCheck = false;
    };

    // think.cpp
    Move pickBookMove(const Board& board);
    SearchResult iterate(const Board& board, int depthLimit);
    Move firstMoveTried(const Board& board, int plies);
    void resetForSearch();
    int searchRoot(const Board& board, const SearchNode& root);

    // alpha_beta.cpp
    int search(const Board& board, const SearchNode& node);
    int searchInterior(const Board& board, const SearchNode& node);
    bool nullMoveFailsHigh(const Board& board, const SearchNode& node);
    int searchMoves(const Board& board, SearchNode node, TableProbe probe);
    int searchChild(const Board& child, const SearchNode& node, bool alphaRaised);
    int failHigh(const Board& board, const SearchNode& node, NodeState state);
    int finishNode(const Board& board, const SearchNode& node, NodeState state);
    int pliesFromRoot(const SearchNode& node) const;
    int drawScore() const;

    // quiescence.cpp
    int quiesce(const Board& board, int alpha, int beta);
    int searchCaptures(const Board& board, int best, int beta);

    // transposition.cpp

    // What the table holds for the position, unless the table is switched off.
    std::optional<TranspositionEntry> storedEntry(const Board& board) const {
        if (!settings[Setting::TranspositionEnabled]) return std::nullopt;
        return sharedTables.transpositions.find(board.zobristKey);
    }

    TableProbe probeTransposition(const Board& board, const SearchNode& node);
    TableProbe lookUpTransposition(const Board& board, const SearchNode& node);
    void storeTransposition(const Board& board, const SearchNode& node, const NodeState& state,
                            int score);
    PrincipalVariation readPrincipalVariation(Board board, Move first) const;

    // time_limit.cpp
    void startTimeLimit(double milliseconds);
    bool checkTime();
    bool checkTimeNow();

    // reports.cpp
    DisplayManager* output() const;
    DisplayManager* display() const;
    SearchProgress publishProgress();
    void reportStart() const;
    void reportRootMove(const Board& board, Move move, int moveCount);
    void reportRootBest(const Board& board, Move move, int score);
    void reportIteration(const Board& board, int score);
    void reportAbort(int completedDepth) const;
    void reportEnd(const Board& board, int score);

    SharedTables& sharedTables;
    Settings settings;
    std::shared_ptr<const OpeningBook> openingBook = std::make_shared<const OpeningBook>();

    // The search's own: no other thread touches these while it runs.
    Evaluator evaluator;
    DrawRules drawRules;
    SearchStatistics statistics;
    PrincipalVariation principalVariation; // Of the last iteration completed.
    Move bestRootMove = noMove;            // Of the iteration under way.
    int bestRootScore = 0;                 // And its score, as far as it was searched.
    bool timeUp = false;
    static constexpr int clockTestsPerTimerReading = 1024;
    int clockTestsUntilTimer = 0;
    std::array<KillerPair, maxPlies> killers; // By remaining plies.
    HistoryTable history;

    // Shared between the search and the command thread.
    std::atomic<bool> stopRequested = false;
    std::atomic<bool> abandoned = false;
    std::atomic<double> timeLimit = noTimeLimit; // Milliseconds.
    std::atomic<double> searchStart = 0;         // Seconds, like the deadline.
    std::atomic<double> deadline = 0;
    std::atomic<int> iterationDepth = 0; // In eighths of a ply.
    std::atomic<std::uint64_t> allNodes = 0;
    std::atomic<Move> rootMove = noMove;
    std::atomic<int> rootMoveNumber = 0;
};

} // namespace torva
