#pragma once

#include "eval/caches.h"
#include "search/settings.h"
#include "search/transposition_table.h"

#include <algorithm>

namespace torva {

// The three hash tables. One set is made at start-up and handed to every player. Each table is
// empty until it is first allocated.
struct SharedTables {
    // Empties the table whose size the setting is, at that many entries; a setting of another kind
    // sizes nothing. False, and the table as it was, if the memory cannot be had.
    bool allocate(Setting size, std::size_t entries) {
        switch (size) {
        case Setting::TranspositionEntries: return transpositions.allocate(entries);
        case Setting::PawnTransEntries: return evaluation.pawns.allocate(entries);
        case Setting::EvalCacheEntries: return evaluation.scores.allocate(entries);
        default: return true;
        }
    }

    // To the sizes that the configuration gives. False if the memory cannot be had.
    bool allocate(const EngineSettings& configuration) {
        return std::ranges::all_of(settingTable, [&](const SettingDeclaration& declaration) {
            const auto entries = static_cast<std::size_t>(configuration[declaration.setting]);
            return declaration.type != SettingType::Megabytes ||
                   allocate(declaration.setting, entries);
        });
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
