#pragma once

#include "board/board.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace torva {

struct BookMove {
    Move move = noMove;
    std::int32_t count = 0; // How often it was played.

    bool operator==(const BookMove&) const = default;
};

struct BookPosition {
    std::vector<BookMove> moves; // In the order in which they were first met.
    std::int32_t visits = 0;

    // The moves with more than a tenth of the visits, on one line: "( e4(45%) d4(38%) )".
    std::string formatCandidates(const Board& board) const;

    // Every move with its share of the visits, a line each.
    std::string formatListing(const Board& board) const;

    bool operator==(const BookPosition&) const = default;
};

using BookMap = std::map<Key, BookPosition>;

} // namespace torva
