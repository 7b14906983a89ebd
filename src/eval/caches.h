#pragma once

// The two tables that every Evaluator shares. Each store replaces what its slot held.

#include "board/board.h"
#include "util/hash_table.h"

namespace torva {

struct EvalCacheEntry {
    Key key = 0;
    int score = 0;

    // The score also depends on these two, which the key does not cover.
    GamePhase phase = GamePhase::Opening;
    ByColour<bool> castled{};
};

// What the pawns alone are worth to one side.
struct PawnScores {
    int structure = 0;
    int pawnTable = 0;
};

struct PawnHashEntry {
    // No position has pawns everywhere, so an empty entry never matches.
    Bitboard whitePawns = allSquares;
    Bitboard blackPawns = allSquares;
    PawnScores forWhite;
};

inline HashTable<EvalCacheEntry> evalCache;
inline HashTable<PawnHashEntry> pawnHash;

// Each leaves an empty table of at least one entry or, on false, the old table. Nothing may be
// evaluated meanwhile.
inline bool allocateEvalCache(std::size_t entries) {
    return evalCache.allocate(entries);
}

inline bool allocatePawnHash(std::size_t entries) {
    return pawnHash.allocate(entries);
}

} // namespace torva
