#pragma once

// The two tables that the evaluation keeps. Each store replaces what its slot held.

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

// Shared by every Evaluator that is handed them. Each table is empty until it is first allocated,
// and nothing may be evaluated while one is allocated or cleared.
struct EvalCaches {
    HashTable<EvalCacheEntry> scores;
    HashTable<PawnHashEntry> pawns;
};

} // namespace torva
