#include "book/opening_book.h"

#include "book/book_file.h"
#include "util/random.h"

#include <fstream>

namespace torva {

bool OpeningBook::load(const std::string& path) {
    positions.clear();
    std::ifstream file(path, std::ios::binary);
    auto loaded = decodeBook(file);
    if (loaded) positions = std::move(*loaded);
    return loaded.has_value();
}

std::optional<BookPosition> OpeningBook::findPosition(const Board& board) const {
    const auto found = positions.find(board.zobristKey);
    if (found == positions.end()) return std::nullopt;

    BookPosition position = found->second;
    std::erase_if(position.moves, [&](BookMove entry) { return !board.isLegal(entry.move); });
    return position;
}

Move OpeningBook::pickMove(const Board& board, std::uint32_t seed) const {
    const auto position = findPosition(board);
    if (!position) return noMove;

    // Each move draws a number below its count, and the first of the highest draws wins.
    RandomGenerator generator(seed);
    Move chosen = noMove;
    int highestDraw = -1;
    for (const auto& [move, count] : position->moves) {
        if (count <= 0) continue;
        const int draw = generator.next() % count;
        if (draw > highestDraw) {
            highestDraw = draw;
            chosen = move;
        }
    }
    return chosen;
}

} // namespace torva
