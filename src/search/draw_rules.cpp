#include "search/draw_rules.h"

namespace torva {
namespace {

// Bare kings, or a single knight or bishop between them.
bool lacksMatingMaterial(const Board& board) {
    return popCount64(board.allPieces) <= 3 &&
           !(board.bothColours(Pawn) | board.bothColours(Rook) | board.bothColours(Queen));
}

} // namespace

void RepetitionTable::remove(const Board& board) {
    auto& keys = buckets[bucketOf(board)];
    const auto found = std::ranges::find(keys, board.zobristKey);
    if (found != keys.end()) keys.erase(found);
}

void RepetitionTable::reserve(std::size_t insertions) {
    for (auto& keys : buckets) keys.reserve(keys.size() + insertions);
}

Draw DrawRules::detectDraw(const Board& board) const {
    constexpr int fiftyMoves = 100;
    if (repetitions.contains(board)) return Draw::Repetition;
    if (lacksMatingMaterial(board)) return Draw::InsufficientMaterial;
    return quietPlies >= fiftyMoves ? Draw::FiftyMoves : Draw::None;
}

} // namespace torva
