#pragma once

#include "book/book_file.h"
#include "book/book_position.h"
#include "platform/files.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace torva {

// A book as its file holds it, and in less memory than the file: the positions in ascending order
// of their keys, each with where its moves begin in one array of all the moves.
class OpeningBook {
public:
    // Replaces the book by the file's. On false the book is empty, and the problem says why; memory
    // that runs out is such a problem too.
    bool load(const std::string& path, FileProblem& problem);

    std::size_t size() const { return positions.size(); }

    // The board's entry, without the illegal moves that a damaged file may hold.
    std::optional<BookPosition> findPosition(const Board& board) const;

    // A legal move, at random but favouring those played often; noMove if the book has none.
    Move pickMove(const Board& board, std::uint32_t seed) const;

private:
    struct Position {
        Key key;
        std::uint32_t firstMove; // Its moves run up to the next position's first.
        std::int32_t visits;
    };

    // The second reading, which expects what the first counted.
    std::optional<BookFault> read(InputFile& file, std::size_t positionCount,
                                  std::size_t moveCount);
    void putInOrder();
    std::span<const BookMove> movesOf(std::size_t position) const;

    std::vector<Position> positions;
    std::vector<BookMove> moves;
};

} // namespace torva
