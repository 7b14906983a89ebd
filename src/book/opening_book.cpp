#include "book/opening_book.h"

#include "book/book_file.h"
#include "util/random.h"

#include <array>
#include <istream>
#include <streambuf>

namespace torva {
namespace {

// Lets the book be decoded as it is read.
class FileStreamBuffer : public std::streambuf {
public:
    explicit FileStreamBuffer(InputFile& file) : file(file) {}

private:
    int_type underflow() override {
        const std::size_t count = file.read(buffer);
        setg(buffer.data(), buffer.data(), buffer.data() + count);
        return count == 0 ? traits_type::eof() : traits_type::to_int_type(buffer.front());
    }

    InputFile& file;
    std::array<char, 16384> buffer{};
};

} // namespace

bool OpeningBook::load(const std::string& path, FileProblem& problem) {
    positions.clear();
    InputFile file(path);
    FileStreamBuffer streamBuffer(file);
    std::istream input(&streamBuffer);
    auto loaded = decodeBook(input);
    problem = file.problem();
    if (problem) return false;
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
