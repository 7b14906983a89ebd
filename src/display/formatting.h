#pragma once

// What the styles have in common.

#include "board/board.h"
#include "display/search_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace torva {

// The variation in numbered SAN, in the pieces between which a line may be broken.
std::vector<std::string> variationPieces(const Board& board, const PrincipalVariation& pv);

// The full moves to the mate that the score announces, negative for the side that suffers it.
int movesToMate(Score score);

// The xboard styles' lines for printEarlyAbort and printBookMove. A book move is shown as a
// thinking line whose figures are all 0, so that an interface shows it too.
std::string earlyAbortLine(int depth);
std::string bookMoveLine(std::string_view candidates);

// Both give 0 for a divisor of 0.
std::uint64_t perSecond(std::uint64_t count, double seconds);
double percentage(std::uint64_t part, std::uint64_t whole);

} // namespace torva
