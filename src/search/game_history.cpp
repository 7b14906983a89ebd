/*
 * Keeps the game's moves and the counts of the draw rules in step: a push changes them together,
 * so that takeBack() can undo the last one.
 */
#include "search/game_history.h"

namespace torva {

void GameHistory::push(const Board& boardBefore, Move move) {
    rules.quietPlies = DrawRules::isQuiet(boardBefore, move) ? rules.quietPlies + 1 : 0;
    played.push_back({boardBefore, move, rules.quietPlies});
    ++rules.occurrences[boardBefore.repetitionKey()];
    // The table holds one copy fewer than the count: a third occurrence inserts the second copy,
    // and taking it back removes one.
    if (++keyCounts[boardBefore.zobristKey] > 1) rules.repetitions.insert(boardBefore);
}

Board GameHistory::takeBack() {
    const Board boardBefore = played.back().boardBefore;
    played.pop_back();
    rules.quietPlies = played.empty() ? 0 : played.back().quietPlies;
    --rules.occurrences[boardBefore.repetitionKey()];
    if (--keyCounts[boardBefore.zobristKey] > 0) rules.repetitions.remove(boardBefore);
    return boardBefore;
}

void GameHistory::clear() {
    *this = GameHistory();
}

} // namespace torva
