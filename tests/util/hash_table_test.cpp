#include "util/hash_table.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace torva {
namespace {

struct Word {
    std::uint64_t value = 0;
};

// The home slot is found without a division, and must still be the remainder, or every table would
// be laid out anew and the search's tree would change.
TEST(HashTable, TheHomeSlotIsTheRemainderOfTheKeysLowHalf) {
    std::mt19937_64 generator(7);
    for (const std::size_t size : {1, 2, 3, 7, 4096, 1'000'003, 4'194'304, 5'592'405}) {
        HashTable<Word> table;
        ASSERT_TRUE(table.allocate(size));
        std::vector<std::uint64_t> keys{0, 0xFFFF'FFFF, 0xFFFF'FFFF'FFFF'FFFF, size, size - 1};
        for (int i = 0; i < 1000; ++i) keys.push_back(generator());
        for (const std::uint64_t key : keys) {
            ASSERT_EQ(table.homeSlot(key), (key & 0xFFFF'FFFF) % size) << size << " " << key;
        }
    }
}

} // namespace
} // namespace torva
