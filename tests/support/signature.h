#pragma once

#include "search/player.h"

#include <memory>
#include <string>
#include <vector>

namespace torva {

struct SignatureLine {
    int depth = 0;
    int score = 0;
    std::uint64_t nodes = 0;
    std::string bestMove;
};

struct SignaturePosition {
    std::string fen;
    std::vector<SignatureLine> iterations;
};

std::vector<SignaturePosition> loadSignature();

// A player with the default settings, but silent and without a book. The tables are sized for it
// and left empty.
std::unique_ptr<Player> freshPlayer(SharedTables& tables);

SearchResult searchToDepth(Player& player, const Board& board, int depth);

} // namespace torva
