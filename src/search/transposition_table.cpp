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

// The slot that holds the key, or else the first empty one, or else the home slot. Entries are
// never taken out singly, so a key cannot lie behind an empty slot.
TranspositionTable::Location TranspositionTable::locate(Key key) const {
    constexpr int windowSize = 11;
    const std::size_t home = homeSlot(key);
    std::size_t slot = home;
    for (int step = 0; step < windowSize; ++step) {
        const TranspositionEntry entry = slots.load(slot);
        if (entry.key == key || entry.key == 0) return {slot, entry};
        if (++slot == slots.size()) slot = 0;
    }
    return {home, slots.load(home)};
}

std::optional<TranspositionEntry> TranspositionTable::find(Key key) const {
    const TranspositionEntry entry = occupant(key);
    if (entry.key != key) return std::nullopt;
    return entry;
}

bool TranspositionTable::store(const TranspositionEntry& entry) {
    const auto [slot, old] = locate(entry.key);
    if (old.root && !entry.root) return false;

    slots.store(slot, entry);
    if (old.key == 0) ++slotsInUse;
    return old.key != 0 && old.key != entry.key;
}

double TranspositionTable::density() const {
    return static_cast<double>(slotsInUse) / static_cast<double>(slots.size());
}

} // namespace torva
