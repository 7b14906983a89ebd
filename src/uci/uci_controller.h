#pragma once

#include "protocol/controller.h"
#include "search/clock.h"
#include "util/text.h"
#include "util/thread_service.h"

#include <condition_variable>
#include <mutex>

namespace torva {

// The Universal Chess Interface. Handlers get the words that follow the command's name.
class UCIController final : public Controller {
public:
    explicit UCIController(SharedTables& tables) : Controller(tables) {}

    // May be called again at any time; it ends a running search.
    void initialize(const SettingsStore& store) override;

    void processCommand(std::string_view line) override;
    Board getBoard() const override { return board; }
    void showPrompt() const override {}

    // The search still answers its "go".
    void endSearch() override;
    bool isSearching() const override;

private:
    // uci_controller.cpp
    void handleIsReady(Words arguments);
    void handleQuit(Words arguments);
    void handlePosition(Words arguments);
    void playMoves(Words moves);

    // options.cpp
    void handleUci(Words arguments);
    void handleSetOption(Words arguments);

    // searching.cpp
    void handleGo(Words arguments);
    void handleStop(Words arguments);
    void handlePonderHit(Words arguments);
    void readSearchLimits(Words arguments);
    void runUciSearch();
    SearchResult reportNoMove() const;
    void announce(const SearchResult& result);
    void releaseAnswer();
    Clock& engineClock() { return clocks[engineColour]; }

    const SettingsStore* settings = nullptr;
    Board board; // Changed only while no search runs.
    ThreadIndex searchThread = noThread;
    std::atomic<bool> ponderEnabled = false;

    // Guards the members below.
    mutable std::mutex searchLock;

    // A search may not answer while its answer is held, and waits here until it is released.
    std::condition_variable searchReleased;

    // Set by "go infinite" and "go ponder": the search runs without a limit until "stop" or
    // "ponderhit".
    bool answerHeld = false;
    bool answerDue = false; // From "go" until its "bestmove".
    // By colour, as the last "go" that named each of their values left them.
    ByColour<Clock> clocks;
    Colour engineColour = White; // The side to move at the last "go".
    double lastAllocation = 0;   // Milliseconds.
};

} // namespace torva
