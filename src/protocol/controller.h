#pragma once

#include "board/board.h"
#include "search/player.h"
#include "util/settings_store.h"

#include <string>
#include <string_view>

namespace torva {

// Speaks one protocol. All operations belong to the command thread.
class Controller {
public:
    explicit Controller(SharedTables& tables) : player(tables) {}
    virtual ~Controller() = default;

    // Makes the controller ready for its first line.
    virtual void initialize(const SettingsStore& store) = 0;

    // Handles a line, without its line end. May throw Exception.
    virtual void processCommand(std::string_view line) = 0;

    Player& getPlayer() { return player; }

    // A copy, since a search may be about to move.
    virtual Board getBoard() const = 0;

    virtual void showPrompt() const = 0;

    // Ends a running search and waits for it, so that another controller can take over.
    virtual void endSearch() = 0;

    // Whether a search runs, or waits for a command to release its answer: either way, commands
    // must be answered at once.
    virtual bool isSearching() const = 0;

    // Told of a line that the engine answers itself, which ends a wait for a line as any command
    // does.
    virtual void noteEngineCommand() {}

    // The player's; a file that is no book is reported, and leaves the book empty. The problem is
    // given back, and is empty if the book was loaded.
    FileProblem loadBook(const std::string& path);

    // Says why a player is left without a book.
    static void reportBookProblem(const FileProblem& problem);

    // Ends the process at once, in whatever state a search is.
    [[noreturn]] static void handleQuit();

protected:
    // The controller's own; it searches for this controller alone.
    Player player;
};

} // namespace torva
