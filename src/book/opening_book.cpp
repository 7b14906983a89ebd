#include "book/opening_book.h"

#include "book/book_file.h"
#include "util/random.h"

#include <algorithm>
#include <array>
#include <istream>
#include <streambuf>

namespace torva {
namespace {

// Lets the book be decoded as it is read, and keeps what it takes to tell why it is no book.
class FileStreamBuffer : public std::streambuf {
public:
    explicit FileStreamBuffer(InputFile& file) : file(file) {}

    std::size_t bytesRead() const { return total; }
    std::string_view firstBytes() const { return {first.data(), std::min(total, first.size())}; }

private:
    int_type underflow() override {
        const std::size_t count = file.read(buffer);
        if (total < first.size()) {
            std::copy_n(buffer.begin(), std::min(count, first.size() - total),
                        first.begin() + total);
        }
        total += count;
        setg(buffer.data(), buffer.data(), buffer.data() + count);
        return count == 0 ? traits_type::eof() : traits_type::to_int_type(buffer.front());
    }

    InputFile& file;
    std::array<char, 16384> buffer{};
    std::array<char, bookMagicSize> first{};
    std::size_t total = 0;
};

std::string whyNoBook(const std::string& path, const FileStreamBuffer& read) {
    if (read.bytesRead() == 0) return path + " is empty";
    if (!beginsAsBook(read.firstBytes())) return path + " is not a book";
    return path + " ends before its book does";
}

} // namespace

bool OpeningBook::load(const std::string& path, FileProblem& problem) {
    positions.clear();
    InputFile file(path);
    FileStreamBuffer streamBuffer(file);
    std::istream input(&streamBuffer);
    auto loaded = decodeBook(input);
    problem = file.problem();
    if (problem) return false;
    if (!loaded) {
        problem = {whyNoBook(path, streamBuffer)};
        return false;
    }
    positions = std::move(*loaded);
    return true;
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
