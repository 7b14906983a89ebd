/*
 * Declares the display that reports a search to an xboard interface: its overrides cover the
 * start, each line of thinking, the closing statistics, an early abort and a move taken from the
 * book.
 */
#pragma once

#include "display/display_manager.h"

namespace torva {

// The xboard protocol's lines: depth, score, centiseconds, nodes, variation.
class LegacyDisplayManager final : public DisplayManager {
public:
    void printStart(double milliseconds) override;
    void printThinking(const SearchProgress& progress, Score score, const Board& board,
                       const PrincipalVariation& pv, bool iterationDone) override;
    void printStatistics(const SearchStatistics& stats) override;
    void printEarlyAbort(int depth) override;
    void printBookMove(const Board& board, Move move, Score score,
                       std::string_view candidates) override;
};

} // namespace torva
