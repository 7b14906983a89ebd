#pragma once

#include "board/board.h"
#include "eval/caches.h"

#include <cstdint>
#include <functional>

namespace torva {

// Each term is one side's lead over the other, for the side to move.
struct PositionalTerms {
    int castle;
    int pieceTable;
    int pawnScore;
    int tropism;
    int mobility;
};

// Scores positions in centipawns for the side to move.
class Evaluator {
public:
    // The caches must outlive the evaluator, and be allocated before it evaluates.
    explicit Evaluator(EvalCaches& caches) : caches(caches) {}

    // Material, and before the endgame the positional terms. Beta matters only to lazyEval.
    int evaluate(const Board& board, int beta);

    // If set, hears the positional score and its terms, uncapped, whenever they are computed.
    std::function<void(int positional, const PositionalTerms& terms)> reportTerms;

    // Settles for the material if that is lazyWindow pawns or more above beta.
    bool lazyEval = false;
    int lazyWindow = 0;

    struct Counters {
        std::uint64_t pawnHashHits = 0;
        std::uint64_t evalCacheHits = 0;
        std::uint64_t evaluations = 0;
    };
    Counters counters;

private:
    EvalCaches& caches;

    int positionalScore(const Board& board);
    PawnScores pawnStructure(const Board& board); // For White.
};

} // namespace torva
