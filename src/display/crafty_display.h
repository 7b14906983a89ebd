#pragma once

#include "display/display_manager.h"

namespace torva {

// A table for a person at the console. On a terminal its last row shows the move being searched.
class CraftyDisplayManager final : public DisplayManager {
public:
    void printStart(double milliseconds) override;
    void printFailHigh(const SearchProgress& progress, const Board& board,
                       const PrincipalVariation& pv) override;
    void printCurrentMove(const SearchProgress& progress, const RootMove& current,
                          const Board& board) override;
    void printThinking(const SearchProgress& progress, Score score, const Board& board,
                       const PrincipalVariation& pv, bool iterationDone) override;
    void printStatistics(const SearchStatistics& stats) override;
    void printEarlyAbort(int depth) override;
    void printBookMove(const Board& board, Move move, Score score,
                       std::string_view candidates) override;

    // The titles of the columns.
    static void printHeader();
};

} // namespace torva
