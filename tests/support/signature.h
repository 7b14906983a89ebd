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

// A player with empty tables and the default settings, but silent and without a book.
std::unique_ptr<Player> freshPlayer();

SearchResult searchToDepth(Player& player, const Board& board, int depth);

} // namespace torva
