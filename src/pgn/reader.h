#pragma once

#include "pgn/game_record.h"

#include <string>
#include <vector>

namespace torva {

// Replaces the games by those of the file; false if it cannot be read to its end. The reader knows
// tags, move numbers, moves and results, but no comments, annotations or variations.
bool loadPgnFile(const std::string& path, std::vector<GameRecord>& games);

} // namespace torva
