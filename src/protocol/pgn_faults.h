#pragma once

#include "pgn/reader.h"

namespace torva {

// The line for a game that a PGN file spoils, whichever command reads the file.
void printPgnFault(const PgnFault& fault);

} // namespace torva
