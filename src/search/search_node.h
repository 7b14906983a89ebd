#pragma once

#include "display/search_records.h"

namespace torva {

// Depths are counted in eighths of a ply.
inline constexpr int onePly = 8;

inline constexpr int infiniteScore = 10'000'000;

// What one call of the search is asked to do.
struct SearchNode {
    int alpha = -infiniteScore;
    int beta = infiniteScore;
    int depth = 0;
    bool nullAllowed = false;
    bool endgame = false; // Of the root: where zugzwang is likely, no null move is tried.
    bool root = false;
    bool iidAllowed = false;

    int plies() const { return depth / onePly; }

    // The node after a move, searched with the given window as this node sees it.
    SearchNode child(int lower, int upper) const {
        return {.alpha = -upper,
                .beta = -lower,
                .depth = depth - onePly,
                .nullAllowed = true,
                .endgame = endgame,
                .root = false,
                .iidAllowed = iidAllowed};
    }
};

} // namespace torva
