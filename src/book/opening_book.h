#pragma once

#include "book/book_position.h"
#include "platform/files.h"

#include <cstdint>
#include <optional>
#include <string>

namespace torva {

class OpeningBook {
public:
    // Replaces the book by the file's. On false the book is empty, and the problem says why.
    bool load(const std::string& path, FileProblem& problem);

    std::size_t size() const { return positions.size(); }

    // The board's entry, without the illegal moves that a damaged file may hold.
    std::optional<BookPosition> findPosition(const Board& board) const;

    // A legal move, at random but favouring those played often; noMove if the book has none.
    Move pickMove(const Board& board, std::uint32_t seed) const;

private:
    BookMap positions;
};

} // namespace torva
