/*
 * Counts how often each move was played in each position, then hands the totals out in key order.
 * Counting goes through an open-addressed index to the position's record, which holds one move
 * itself and links any others by record number in a second store. Draining gives up the index,
 * sorts the records where they lie and leaves the tally empty.
 */
#include "book/position_tally.h"

#include "platform/memory.h"

#include <algorithm>
#include <new>
#include <span>

namespace torva {
namespace {

// Memory that the vector has taken but not yet written, in huge pages where the system has them.
template <typename Element>
void reserveInHugePages(std::vector<Element>& elements, std::size_t count) {
    elements.reserve(count);
    preferHugePages(elements.data(), count * sizeof(Element));
}

} // namespace

template <typename Record>
PositionTally::RecordNumber PositionTally::RecordStore<Record>::add(const Record& record) {
    // Past the last number there is no room, as much as when the memory has run out.
    if (count == noRecord) throw std::bad_alloc();
    // The count is a multiple of 262144 when there is no block yet or the last one is full.
    // Reserving the whole block at once keeps push_back from moving records, so references into
    // the store outlive later additions.
    if ((count & blockMask) == 0) reserveInHugePages(blocks.emplace_back(), blockMask + 1);
    blocks.back().push_back(record);
    return static_cast<RecordNumber>(count++);
}

void PositionTally::countOnce(MoveTally& tally, FirstPlayed first) {
    ++tally.entry.count;
    tally.first = std::min(tally.first, first);
}

void PositionTally::count(Key key, Move move, FirstPlayed first) {
    PositionRecord& position = findOrAdd(key, move);
    ++position.visits;
    if (position.firstMove.entry.move == move) return countOnce(position.firstMove, first);
    for (RecordNumber number = position.laterMoves; number != noRecord;) {
        MoveRecord& later = moves[number];
        if (later.tally.entry.move == move) return countOnce(later.tally, first);
        number = later.earlier;
    }
    // The new record points to the former head. After moves a, b and c, laterMoves leads to c,
    // whose earlier is b, whose earlier is noRecord.
    position.laterMoves = moves.add({{{move, 1}, first}, position.laterMoves});
}

PositionTally::PositionRecord& PositionTally::findOrAdd(Key key, Move move) {
    // Runs before the look-up because an empty index has no slots to mask into. With 1024 slots it
    // grows once 512 positions are held, so free slots remain to end the probe below.
    if (2 * (positions.size() + 1) > index.size()) growIndex();
    std::size_t slot = homeSlot(key);
    for (; index[slot] != noRecord; slot = (slot + 1) & (index.size() - 1)) {
        PositionRecord& position = positions[index[slot]];
        if (position.key == key) return position;
    }
    // The count of 0 is raised by the caller, and the highest possible mark gives way to the real
    // one in countOnce.
    index[slot] = positions.add({key, {{move, 0}, ~FirstPlayed{0}}, 0, noRecord});
    return positions[index[slot]];
}

void PositionTally::growIndex() {
    std::vector<RecordNumber> larger;
    // Slots are found by masking with the size less one, which needs a power of two: the request
    // starts at 1024 and doubles.
    reserveInHugePages(larger, std::max<std::size_t>(1024, 2 * index.size()));
    larger.assign(larger.capacity(), noRecord);
    index.swap(larger);
    for (RecordNumber number = 0; number < positions.size(); ++number) {
        std::size_t slot = homeSlot(positions[number].key);
        while (index[slot] != noRecord) slot = (slot + 1) & (index.size() - 1);
        // Stored keys are distinct, so the first free slot will do without comparing keys.
        index[slot] = number;
    }
}

void PositionTally::drain(
    const std::function<void(Key key, const BookPosition& position)>& receive) {
    // Record numbers are not needed once the index has gone, so the records can move: each block
    // is put in order, and the blocks are merged, which takes no memory of its own.
    index = std::vector<RecordNumber>();
    std::vector<std::span<const PositionRecord>> blocks;
    for (std::vector<PositionRecord>& block : positions.allBlocks()) {
        std::ranges::sort(block, {}, &PositionRecord::key);
        blocks.emplace_back(block);
    }
    // Reversed, because the heap functions bring the greatest to the top and the merge wants the
    // lowest next key.
    const auto laterFirstKey = [](const auto& one, const auto& other) {
        return one.front().key > other.front().key;
    };
    std::ranges::make_heap(blocks, laterFirstKey);

    std::vector<MoveTally> played;
    BookPosition position;
    while (!blocks.empty()) {
        std::ranges::pop_heap(blocks, laterFirstKey);
        const PositionRecord& record = blocks.back().front();
        played.assign(1, record.firstMove);
        for (RecordNumber later = record.laterMoves; later != noRecord;) {
            played.push_back(moves[later].tally);
            later = moves[later].earlier;
        }
        // The list runs by when moves were added, and countOnce may have lowered a mark since.
        std::ranges::sort(played, {}, &MoveTally::first);
        position.moves.clear();
        for (const MoveTally& move : played) position.moves.push_back(move.entry);
        position.visits = record.visits;
        receive(record.key, position);

        blocks.back() = blocks.back().subspan(1);
        if (blocks.back().empty()) {
            blocks.pop_back();
        } else {
            std::ranges::push_heap(blocks, laterFirstKey);
        }
    }
    *this = {};
}

} // namespace torva
