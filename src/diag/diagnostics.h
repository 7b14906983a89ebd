#pragma once

// Looks inside the engine, for a person at the prompt. All of it is safe beside a search.

#include "board/board.h"
#include "search/shared_tables.h"

#include <string_view>

namespace torva {

// The positional terms, unless the evaluation cache has the position or it is an endgame.
void printEvaluation(const Board& board, EvalCaches& caches);

void printLegalMoves(const Board& board);
void printLegalCaptures(const Board& board);
void printLegalQuietMoves(const Board& board);

// Prints nothing unless the text is a legal move in SAN.
void printExchangeValue(const Board& board, std::string_view san);

// What the transposition table holds for the board; the placement is echoed as it was typed.
void printTableEntry(const Board& board, std::string_view placement,
                     const TranspositionTable& table);

void runMoveGenBenchmark();

} // namespace torva
