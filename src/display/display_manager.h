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

    virtual void printHeader() {}

    virtual void printFailHigh(const SearchProgress& /*progress*/, const Board& /*board*/,
                               const PrincipalVariation& /*pv*/) {}

    virtual void printCurrentMove(const SearchProgress& /*progress*/, const RootMove& /*current*/,
                                  const Board& /*board*/) {}

    // A new best line, found during an iteration or at its end.
    virtual void printThinking(const SearchProgress& progress, int score, const Board& board,
                               const PrincipalVariation& pv, bool iterationDone) = 0;

    virtual void printStatistics(const SearchStatistics& /*stats*/) {}

    // The book has chosen the move, among these candidates with their shares.
    virtual void printBookMove(std::string_view /*candidates*/) {}
};

DisplayManager& getDisplayManager(DisplayKind kind);

} // namespace torva
