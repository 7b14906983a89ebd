#pragma once

#include "board/board.h"
#include "display/search_records.h"

#include <string_view>

namespace torva {

enum class DisplayKind { Legacy, Crafty, Uci };

// A style of thinking output. The board is always the root position, and a style shows nothing for
// the reports that it does not override.
class DisplayManager {
public:
    virtual ~DisplayManager() = default;

    // A search begins, with its time limit in milliseconds, or a negative one for none.
    virtual void printStart(double /*milliseconds*/) {}

    virtual void printFailHigh(const SearchProgress& /*progress*/, const Board& /*board*/,
                               const PrincipalVariation& /*pv*/) {}

    virtual void printCurrentMove(const SearchProgress& /*progress*/, const RootMove& /*current*/,
                                  const Board& /*board*/) {}

    // A new best line, found during an iteration or at its end.
    virtual void printThinking(const SearchProgress& progress, Score score, const Board& board,
                               const PrincipalVariation& pv, bool iterationDone) = 0;

    virtual void printStatistics(const SearchStatistics& /*stats*/) {}

    // The search stopped within an iteration, and plays the move of the last whole one, this deep,
    // or 0 if none was whole.
    virtual void printEarlyAbort(int /*depth*/) {}

    // The book has chosen the move, among these candidates with their shares. The score is the
    // position's evaluation, unsearched.
    virtual void printBookMove(const Board& /*board*/, Move /*move*/, Score /*score*/,
                               std::string_view /*candidates*/) {}

    // Every style shows these two alike.

    // The time limit has changed during the search.
    static void printAllocation(double milliseconds);

    // The table is switched off, so the root's entry of depth did not take the place of the one of
    // storedDepth.
    static void printFailedRootInsertion(int storedDepth, int depth);
};

DisplayManager& getDisplayManager(DisplayKind kind);

} // namespace torva
