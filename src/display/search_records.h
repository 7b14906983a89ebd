#pragma once

// What a search has to tell.

#include "board/move.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace torva {

// A score for the side to move.
struct Score {
    int value = 0;
    std::optional<int> matePlies; // For a mate, the plies from the root to it; the value's sign
                                  // says who mates.
};

struct PrincipalVariation {
    std::vector<Move> moves;
    bool fromTable = false; // Shown as "<TT>" behind the moves.
};

// How far a search has come.
struct SearchProgress {
    int depth = 0; // In plies.
    std::int64_t centiseconds = 0;
    std::uint64_t nodes = 0;
};

// The move that the root is about to search.
struct RootMove {
    static constexpr int unknownCount = -1;

    Move move = noMove;
    int moveNumber = 0;           // Its place in the iteration, from 1.
    int moveCount = unknownCount; // The moves of its ordering stage.
};

struct SearchStatistics {
    std::uint64_t nodes = 0;    // Nodes above the horizon, and draws.
    std::uint64_t qnodes = 0;   // Quiescence nodes.
    std::uint64_t pevals = 0;   // Evaluations that were neither cached nor cut short.
    std::uint64_t evHits = 0;   // Evaluation cache hits.
    std::uint64_t nullCut = 0;  // Null-move cut-offs.
    std::uint64_t ttRep = 0;    // Table stores that overwrote another position.
    std::uint64_t ttMov = 0;    // Table probes that gave a move.
    std::uint64_t ttHits = 0;   // Table probes that found the position.
    std::uint64_t ttCut = 0;    // Nodes that the table decided.
    std::uint64_t pwHits = 0;   // Pawn hash hits.
    std::uint64_t failHigh = 0; // Nodes that reached beta.
    std::uint64_t failLow = 0;  // Nodes that never raised alpha.
    std::uint64_t draws = 0;
    std::uint64_t tbHit = 0; // Both stay 0, since there are no tablebases.
    std::uint64_t tbProbe = 0;
    double elapsed = 0; // Seconds.
    double ttDens = 0;  // The share of the table in use, from 0 to 1.

    std::uint64_t allNodes() const { return nodes + qnodes; }
};

} // namespace torva
