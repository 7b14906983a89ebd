#pragma once

#include "platform/memory.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <span>

namespace torva {

// A flat array of entries, indexed by position keys. Entry{} is the empty entry.
//
// Two threads may load and store at once without a lock. An entry's first word, which identifies
// it, is kept XORed with its other words, so an entry torn by two stores matches no position.
// Allocating and clearing must not overlap anything else.
template <typename Entry>
class HashTable {
public:
    // An empty table of that many entries. If the memory cannot be had, the old table stays.
    bool allocate(std::size_t entries) {
        if (entries != size()) {
            LargeBlock block = allocateLargeBlock(entries * sizeof(Slot));
            if (!block) return false;
            memory = std::move(block);
            slots = {static_cast<Slot*>(memory.get()), entries};
            reciprocal = ~std::uint64_t{0} / entries + 1;
        }
        clear();
        return true;
    }

    void clear() { std::ranges::fill(slots, scrambled(std::bit_cast<Slot>(Entry{}))); }

    std::size_t size() const { return slots.size(); }

    // The remainder of the key's low half by the size, without dividing: that half times the
    // reciprocal of the size is the fraction of their quotient, and the fraction times the size
    // is the remainder, in the high word.
    std::size_t homeSlot(std::uint64_t key) const {
        const std::uint64_t fraction = reciprocal * static_cast<std::uint32_t>(key);
        return static_cast<std::size_t>((WideWord{fraction} * size()) >> 64);
    }

    const void* address(std::size_t index) const { return &slots[index]; }

    void prefetch(std::uint64_t key) const { prefetchMemory(address(homeSlot(key))); }

    Entry load(std::size_t index) const {
        Slot& slot = slots[index];
        Slot words;
        for (std::size_t i = 0; i < words.size(); ++i) {
            words[i] = std::atomic_ref(slot[i]).load(std::memory_order_relaxed);
        }
        return std::bit_cast<Entry>(scrambled(words));
    }

    void store(std::size_t index, const Entry& entry) {
        Slot& slot = slots[index];
        const Slot words = scrambled(std::bit_cast<Slot>(entry));
        for (std::size_t i = 0; i < words.size(); ++i) {
            std::atomic_ref(slot[i]).store(words[i], std::memory_order_relaxed);
        }
    }

private:
    using Slot = std::array<std::uint64_t, sizeof(Entry) / sizeof(std::uint64_t)>;

    // Its own inverse.
    static Slot scrambled(Slot words) {
        for (std::size_t i = 1; i < words.size(); ++i) words[0] ^= words[i];
        return words;
    }

    __extension__ using WideWord = unsigned __int128;

    LargeBlock memory;
    std::span<Slot> slots;
    // 2 to the 64th over the size, rounded up: exact enough for any 32-bit key and size.
    std::uint64_t reciprocal = 0;
};

} // namespace torva
