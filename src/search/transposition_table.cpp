/*
 * Keeps slotsInUse in step with what the slots hold, so that density needs no scan of the table.
 */
#include "search/transposition_table.h"

namespace torva {

bool TranspositionTable::allocate(std::size_t entries) {
    if (!slots.allocate(entries)) return false;
    slotsInUse = 0;
    return true;
}

void TranspositionTable::clear() {
    slots.clear();
    slotsInUse = 0;
}

bool TranspositionTable::store(const TranspositionEntry& entry) {
    const auto [slot, old] = locate(entry.key);
    if (old.root && !entry.root) return false;

    slots.store(slot, entry);
    // Only filling an empty slot raises the count; replacing an entry leaves it alone.
    if (old.key == 0) ++slotsInUse;
    return old.key != 0 && old.key != entry.key;
}

double TranspositionTable::density() const {
    return static_cast<double>(slotsInUse) / static_cast<double>(slots.size());
}

} // namespace torva
