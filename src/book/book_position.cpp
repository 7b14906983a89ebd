/*
 * Puts a book position's moves into text, in their stored order, each with its share of the
 * visits.
 */
#include "book/book_position.h"

#include "notation/san.h"
#include "util/text.h"

#include <algorithm>

namespace torva {
namespace {

// In whole percent, rounded down. Integers keep 29 of 100 from coming out as 28.
std::int64_t shareOf(std::int32_t count, std::int32_t visits) {
    // Widened before multiplying, as counts above 21,474,836 times 100 would overflow 32 bits.
    // Without visits the share is 0.
    return visits > 0 ? std::int64_t{count} * 100 / visits : 0;
}

} // namespace

std::string BookPosition::formatCandidates(const Board& board) const {
    constexpr int largestOmittedShare = 10;
    std::string text = "( ";
    for (const auto& [move, count] : moves) {
        const std::int64_t share = shareOf(count, visits);
        // Compares the rounded share: 109 of 1000 becomes 10 and is left out, 110 becomes 11 and
        // is shown.
        if (share > largestOmittedShare) {
            text += moveToSan(move, board) + "(" + toString(share) + "%) ";
        }
    }
    return text + ")";
}

std::string BookPosition::formatListing(const Board& board) const {
    std::string text;
    for (const auto& [move, count] : moves) {
        text += " Move: " + moveToSan(move, board) + " Prob: " + toString(shareOf(count, visits)) +
                "%\n";
    }
    return text;
}

} // namespace torva
