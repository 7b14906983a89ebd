#pragma once

#include "pgn/game_record.h"
#include "platform/files.h"

#include <functional>
#include <string>
#include <vector>

namespace torva {

// A game that could not be read to its end. It is kept as a draw, with the moves before the fault.
struct PgnFault {
    enum class Kind { BadFen, BadMove };

    Kind kind;
    std::string text; // The FEN or the move, as the file has it.
};

// Hears of each fault as the reader meets it; it may be left empty.
using PgnFaultReport = std::function<void(const PgnFault& fault)>;

// Hears of each game as soon as it has been read.
using GameReceiver = std::function<void(GameRecord&& game)>;

// Hands over the games of the file one at a time, so that a caller keeps only what it needs of
// them; false if the file cannot be read to its end, and the problem then says why. The reader
// knows tags, move numbers, moves and results, but no comments, annotations or variations.
bool readPgnFile(const std::string& path, const GameReceiver& receiveGame, FileProblem& problem,
                 const PgnFaultReport& reportFault);

// Replaces the games by those of the file, if it can be read to its end; otherwise they are as they
// were, and the problem says why. Running out of memory is such a problem.
bool loadPgnFile(const std::string& path, std::vector<GameRecord>& games, FileProblem& problem,
                 const PgnFaultReport& reportFault);

// The words for memory that ran out part way through a file of games.
std::string memoryRanOut(const std::string& path, std::size_t gamesRead);

} // namespace torva
