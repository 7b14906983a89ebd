/*
 * Advances all games in step, one ply per pass, and counts visits and moves under the key of the
 * position before each move.
 */
#include "support/book_walk.h"

#include <algorithm>

namespace torva {

BookMap bookByWalking(std::vector<GameRecord>& games, int plyLimit) {
    BookMap book;
    for (int ply = 0; ply < plyLimit; ++ply) {
        bool played = false;
        for (GameRecord& game : games) {
            if (!game.hasCurrentMove()) continue;
            const Move move = game.currentMove();
            BookPosition& position = book[game.position().zobristKey];
            ++position.visits;
            const auto known = std::ranges::find(position.moves, move, &BookMove::move);
            if (known == position.moves.end()) {
                position.moves.push_back({move, 1});
            } else {
                ++known->count;
            }
            // Comes last, since the key and the move above both belong to the position before the
            // move is played.
            game.nextMove();
            played = true;
        }
        if (!played) break;
    }
    return book;
}

} // namespace torva
