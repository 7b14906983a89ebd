#pragma once

#include "board/board.h"
#include "util/hash_table.h"

#include <optional>

namespace torva {

// What a score says about the true value of its position.
enum class Bound : std::uint8_t { Upper, Lower, Exact };

struct TranspositionEntry {
    Key key = 0; // 0 marks an empty slot.
    Move move = noMove;
    int score : 20 = 0;

    // Eighths of a ply in a signed byte: from 16 plies up it reads as negative, and the entry then
    // gives its move but decides no node.
    int depth : 8 = -1;

    Bound bound : 2 = Bound::Upper;
    bool inCheck : 1 = false;
    bool root : 1 = false; // Only another root may overwrite it.
};

static_assert(sizeof(TranspositionEntry) == 16, "Four entries should fill a cache line.");

// A position lives in one of the eleven slots from its home slot on. Only one search may store at
// a time, but any thread may look things up beside it.
class TranspositionTable {
public:
    // An empty table of that many entries. If the memory cannot be had, the old table stays.
    bool allocate(std::size_t entries);
    void clear();

    std::optional<TranspositionEntry> find(Key key) const {
        const TranspositionEntry entry = occupant(key);
        if (entry.key != key) return std::nullopt;
        return entry;
    }

    // True if the entry took the place of another position.
    bool store(const TranspositionEntry& entry);

    // The entry that a store of this key would overwrite.
    TranspositionEntry occupant(Key key) const { return locate(key).entry; }

    // The share of the slots in use, from 0 to 1.
    double density() const;

    std::size_t homeSlot(Key key) const { return slots.homeSlot(key); }
    const void* address(std::size_t slot) const { return slots.address(slot); }
    void prefetch(Key key) const { slots.prefetch(key); }

private:
    struct Location {
        std::size_t slot;
        TranspositionEntry entry; // As it was read there.
    };
    Location locate(Key key) const;

    HashTable<TranspositionEntry> slots;
    std::size_t slotsInUse = 0;
};

// The slot that holds the key, or else the first empty one, or else the home slot. Entries are
// never taken out singly, so a key cannot lie behind an empty slot. Defined here, like find, so
// that the search's probes make no call.
inline TranspositionTable::Location TranspositionTable::locate(Key key) const {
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

} // namespace torva
