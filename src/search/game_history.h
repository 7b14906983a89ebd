#pragma once

#include "search/draw_rules.h"

#include <deque>

namespace torva {

struct HistoryEntry {
    Board boardBefore;
    Move move = noMove;
    int quietPlies = 0; // In a row, up to and including this one.
};

// The moves of the game so far. It is the only record of them: the draw rules, taking back and
// the game log all read it. A search works on a copy of the draw rules and never touches it.
class GameHistory {
public:
    void push(const Board& boardBefore, Move move);

    // Drops the last move, which must exist, and gives the position before it.
    Board takeBack();

    void clear();

    const std::deque<HistoryEntry>& entries() const { return played; }
    const DrawRules& drawRules() const { return rules; }

    // For the position after the last move.
    Draw detectDraw(const Board& board) const { return rules.detectGameDraw(board); }

private:
    std::deque<HistoryEntry> played;
    DrawRules rules;
    std::unordered_map<Key, int> keyCounts; // By zobristKey, for the search's repetition table.
};

} // namespace torva
