/*
 * Turns search results into the texts and figures that displays show, with 0 as the answer where a
 * rate or percentage would divide by zero.
 */
#include "display/formatting.h"

#include "notation/san.h"
#include "util/text.h"

namespace torva {

std::vector<std::string> variationPieces(const Board& board, const PrincipalVariation& pv) {
    // Numbering starts one above the board's moveNumber, so 0 there begins at move 1.
    auto pieces = numberVariation(board, pv.moves, board.moveNumber + 1);
    if (pv.fromTable) pieces.emplace_back("<TT>");
    return pieces;
}

int movesToMate(Score score) {
    const int plies = score.matePlies.value_or(0);
    // Rounds the winner's plies up: 5 plies give 3 moves, while 4 plies against the side to move
    // give -2. Without a mate the result is 0.
    return score.value > 0 ? (plies + 1) / 2 : -plies / 2;
}

std::string earlyAbortLine(int depth) {
    if (depth == 0) return "STATUS: EARLY ABORT: NO DEPTH COMPLETED\n\n";
    return "STATUS: EARLY ABORT: USING PV FROM DEPTH: " + toString(depth) + "\n\n";
}

std::string bookMoveLine(std::string_view candidates) {
    return "0 0 0 0 " + std::string(candidates) + "\n\n";
}

std::uint64_t perSecond(std::uint64_t count, double seconds) {
    return seconds > 0 ? static_cast<std::uint64_t>(static_cast<double>(count) / seconds) : 0;
}

double percentage(std::uint64_t part, std::uint64_t whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) * 100 : 0;
}

} // namespace torva
