#include "book/book_position.h"

#include "notation/san.h"
#include "util/text.h"

#include <algorithm>

namespace torva {

void BookPosition::addMove(Move move) {
    ++visits;
    const auto known = std::ranges::find(moves, move, &BookMove::move);
    if (known == moves.end()) {
        moves.push_back({move, 1});
    } else {
        ++known->count;
    }
}

std::string BookPosition::formatCandidates(const Board& board) const {
    constexpr int largestOmittedShare = 10;
    std::string text = "( ";
    for (const auto& [move, count] : moves) {
        const double fraction = visits > 0 ? static_cast<double>(count) / visits : 0;
        const auto share = static_cast<std::int64_t>(fraction * 100);
        if (share > largestOmittedShare) {
            text += moveToSan(move, board) + "(" + toString(share) + "%) ";
        }
    }
    return text + ")";
}

std::string BookPosition::formatListing(const Board& board) const {
    std::string text;
    for (const auto& [move, count] : moves) {
        const std::int64_t share = visits > 0 ? std::int64_t{count} * 100 / visits : 0;
        text += " Move: " + moveToSan(move, board) + " Prob: " + toString(share) + "%\n";
    }
    return text;
}

} // namespace torva
