#pragma once

#include "eval/caches.h"
#include "search/settings.h"
#include "search/transposition_table.h"

namespace torva {

// The three hash tables. One set is made at start-up and handed to every player. Each table is
// empty until it is first allocated.
struct SharedTables {
    // To the sizes that the configuration gives. False if the memory cannot be had.
    bool allocate(const EngineSettings& configuration) {
        const auto entries = [&](Setting setting) {
            return static_cast<std::size_t>(configuration[setting]);
        };
        return transpositions.allocate(entries(Setting::TranspositionEntries)) &&
               evaluation.pawns.allocate(entries(Setting::PawnTransEntries)) &&
               evaluation.scores.allocate(entries(Setting::EvalCacheEntries));
    }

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
