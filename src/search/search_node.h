#pragma once

#include "display/search_records.h"

namespace torva {

// Depths are counted in eighths of a ply.
inline constexpr int onePly = 8;

inline constexpr int infiniteScore = 10'000'000;

// Being mated p plies from the root scores p - mateValue.
inline constexpr int mateValue = 32759;

// Scores from here up, and from its negative down, are mates.
inline constexpr int mateThreshold = mateValue - 40;

// No search goes deeper than this less one, and no variation is longer.
inline constexpr int maxPlies = 30;

// A score as the thinking output takes it.
inline Score displayedScore(int score) {
    if (score >= mateThreshold) return {score, mateValue - score};
    if (score <= -mateThreshold) return {score, mateValue + score};
    return {score, std::nullopt};
}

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
