/*
 * Declares the display that reports a search to a UCI interface through overrides of the
 * DisplayManager hooks.
 */
#pragma once

#include "display/display_manager.h"

namespace torva {

// UCI's "info" lines.
class UCIDisplayManager final : public DisplayManager {
public:
    void printCurrentMove(const SearchProgress& progress, const RootMove& current,
                          const Board& board) override;
    void printThinking(const SearchProgress& progress, Score score, const Board& board,
                       const PrincipalVariation& pv, bool iterationDone) override;

    void printBookMove(const Board& board, Move move, Score score,
                       std::string_view candidates) override;
    // Static and no override, so it can be called without a display object and is not reached
    // through DisplayManager.
    static void printNodeInfo(const SearchProgress& progress);
};

} // namespace torva
