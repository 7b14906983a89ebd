/*
 * Decides when a position is drawn by repetition, by quiet plies or by lack of material. Within a
 * search, one match in the repetition table is enough; for the game itself, the stored count must
 * have reached two. LineOfPlay follows moves onward from a game while only reading its counts, so
 * drawnAfter must be given each move in the order played.
 */
#include "search/draw_rules.h"

#include <span>

namespace torva {
namespace {

constexpr int fiftyMoves = 100; // In plies.

// Bare kings, or a single knight or bishop between them.
bool lacksMatingMaterial(const Board& board) {
    return popCount64(board.allPieces) <= 3 &&
           !(board.bothColours(Pawn) | board.bothColours(Rook) | board.bothColours(Queen));
}

Draw drawWithoutRepetition(const Board& board, int quietPlies) {
    if (lacksMatingMaterial(board)) return Draw::InsufficientMaterial;
    return quietPlies >= fiftyMoves ? Draw::FiftyMoves : Draw::None;
}

} // namespace

void RepetitionTable::remove(const Board& board) {
    auto& keys = buckets[bucketOf(board)];
    const auto found = std::ranges::find(keys, board.zobristKey);
    // Erases a single match, so other equal keys stay; an absent board changes nothing.
    if (found != keys.end()) keys.erase(found);
}

void RepetitionTable::reserve(std::size_t insertions) {
    // Each bucket gets room for all the insertions, since they might all fall into the same one.
    for (auto& keys : buckets) keys.reserve(keys.size() + insertions);
}

Draw DrawRules::detectDraw(const Board& board) const {
    if (repetitions.contains(board)) return Draw::Repetition;
    return drawWithoutRepetition(board, quietPlies);
}

Draw DrawRules::detectGameDraw(const Board& board) const {
    const auto found = occurrences.find(board.repetitionKey());
    if (found != occurrences.end() && found->second >= 2) return Draw::Repetition;
    return drawWithoutRepetition(board, quietPlies);
}

bool DrawRules::isQuiet(const Board& boardBefore, Move move) {
    return move.isCastling() ||
           (!boardBefore.isOccupied(move.to()) && boardBefore.kindOn[move.from()] != Pawn);
}

LineOfPlay::LineOfPlay(const DrawRules& game, const Board& start)
    : game(game), quietPlies(game.quietPlies) {
    positions[played++] = start.repetitionKey();
}

bool LineOfPlay::drawnAfter(const Board& boardBefore, Move move, const Board& boardAfter) {
    // A capture or pawn move restarts the count: after 99 quiet plies, another quiet move makes
    // 100 and draws.
    quietPlies = DrawRules::isQuiet(boardBefore, move) ? quietPlies + 1 : 0;
    const Key key = boardAfter.repetitionKey();
    const auto line = std::span(positions).first(played);
    const auto found = game.occurrences.find(key);
    // The key is counted before it is added, so one match in the line and one in the game make
    // this the third occurrence.
    const auto earlier =
        std::ranges::count(line, key) + (found == game.occurrences.end() ? 0 : found->second);
    // Once the array is full, further positions go unrecorded, but are still compared with those
    // already held.
    if (played < positions.size()) positions[played++] = key;
    return earlier >= 2 || quietPlies >= fiftyMoves || lacksMatingMaterial(boardAfter);
}

} // namespace torva
