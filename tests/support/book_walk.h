#pragma once

#include "book/book_position.h"
#include "pgn/game_record.h"

#include <vector>

namespace torva {

// The book as a walk would make it that took every game a ply at a time, which gives each position
// its moves in the order in which they were first met. The builder gets there another way, without
// holding the games. The games are played to the limit on the way.
BookMap bookByWalking(std::vector<GameRecord>& games, int plyLimit);

} // namespace torva
