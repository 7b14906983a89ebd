#pragma once

#include "eval/caches.h"
#include "search/transposition_table.h"

namespace torva {

// The three hash tables. One set is made at start-up and handed to every player. Each table is
// empty until it is first allocated.
struct SharedTables {
    // Nothing may search or evaluate meanwhile.
    void clear() {
        transpositions.clear();
        evaluation.pawns.clear();
        evaluation.scores.clear();
    }

    TranspositionTable transpositions;
    EvalCaches evaluation;
};

} // namespace torva
