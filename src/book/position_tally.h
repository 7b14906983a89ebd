#pragma once

#include "book/book_position.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace torva {

// The positions of a book as it is built, with their moves and counts, and where each move was
// first played. It is kept flat: a record for each position, which holds its first move, and one
// for each further move, with an index from key to record that holds nothing but record numbers. So
// it costs a few words a position, and most positions, which only one move was played in, are found
// and counted with two reads of memory.
class PositionTally {
public:
    // Orders the moves of a position, lowest first.
    using FirstPlayed = std::uint64_t;

    // One more arrival at the position, on which the move was played.
    void count(Key key, Move move, FirstPlayed first);

    bool empty() const { return positions.size() == 0; }

    // Hands over every position in ascending order of keys, with its moves in the order in which
    // they were first played, and empties the tally.
    void drain(const std::function<void(Key key, const BookPosition& position)>& receive);

private:
    using RecordNumber = std::uint32_t;
    static constexpr RecordNumber noRecord = ~RecordNumber{0};

    // Records in blocks, which stay where they are as the store grows and are large enough for huge
    // pages: the records are read at random, and with small pages finding the page would cost more
    // than reading the record.
    template <typename Record>
    class RecordStore {
    public:
        RecordNumber add(const Record& record);
        Record& operator[](RecordNumber number) {
            return blocks[number >> blockBits][number & blockMask];
        }
        std::size_t size() const { return count; }
        std::vector<std::vector<Record>>& allBlocks() { return blocks; }

    private:
        static constexpr int blockBits = 18;
        static constexpr RecordNumber blockMask = (RecordNumber{1} << blockBits) - 1;

        std::vector<std::vector<Record>> blocks;
        std::size_t count = 0;
    };

    struct MoveTally {
        BookMove entry;
        FirstPlayed first;
    };

    struct PositionRecord {
        Key key;
        MoveTally firstMove;
        std::int32_t visits;
        RecordNumber laterMoves; // The head of a list that runs back to the second move.
    };

    struct MoveRecord {
        MoveTally tally;
        RecordNumber earlier;
    };

    static void countOnce(MoveTally& tally, FirstPlayed first);

    // A position that is added has the move as its first, played no times yet.
    PositionRecord& findOrAdd(Key key, Move move);
    void growIndex();
    std::size_t homeSlot(Key key) const {
        return static_cast<std::size_t>(key) & (index.size() - 1);
    }

    RecordStore<PositionRecord> positions;
    RecordStore<MoveRecord> moves;
    // A record number in each slot that is taken. Never more than half full, so a look rarely has
    // to go on to the next slot.
    std::vector<RecordNumber> index;
};

} // namespace torva
