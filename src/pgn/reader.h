#pragma once

#include "pgn/game_record.h"
#include "platform/files.h"

#include <string>
#include <vector>

namespace torva {

// Replaces the games by those of the file; false if it cannot be read to its end, and the problem
// then says why. The reader knows tags, move numbers, moves and results, but no comments,
// annotations or variations.
bool loadPgnFile(const std::string& path, std::vector<GameRecord>& games, FileProblem& problem);

} // namespace torva
