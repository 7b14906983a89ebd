#pragma once

#include "board/board.h"
#include "util/random.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

inline constexpr const char* startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// These throw on a text that is no FEN or no legal move.
Board boardFrom(std::string_view fen);
Move moveFrom(std::string_view sanOrCoordinates, const Board& board);
std::vector<Move> movesFrom(std::string_view line, Board board = Board::initialPosition());
Board boardAfter(std::string_view line, Board board = Board::initialPosition());

// Random legal moves from the start position; fewer if the game ends.
std::vector<Move> randomGame(RandomGenerator& generator, int plies);

// A PGN file of random games, unfinished, the same for the same figures.
std::string randomGamesPgn(int count, int plies);

// The moves of a game from the start position, each behind a blank.
std::string coordinateList(const std::vector<Move>& moves);

std::ostream& operator<<(std::ostream& stream, Move move);
std::ostream& operator<<(std::ostream& stream, const Board& board);

} // namespace torva
