#include "book/opening_book.h"

#include "util/random.h"
#include "util/text.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <new>
#include <numeric>

namespace torva {
namespace {

ByteSource sourceOf(InputFile& file) {
    return [&file](std::span<char> buffer) { return file.read(buffer); };
}

std::string whyNoBook(const std::string& path, BookFault fault) {
    switch (fault) {
    case BookFault::Empty: return path + " is empty";
    case BookFault::NotABook: return path + " is not a book";
    case BookFault::Changed: return path + " changed while it was read";
    case BookFault::CutShort: break;
    }
    return path + " ends before its book does";
}

// Where a position's moves begin is kept in 32 bits, which a book of several thousand million
// moves would outgrow.
constexpr std::size_t largestCount = std::numeric_limits<std::uint32_t>::max();

} // namespace

bool OpeningBook::load(const std::string& path, FileProblem& problem) {
    // Assigned anew, which lets go of the memory too: a vector that is cleared keeps it.
    *this = OpeningBook();
    // The file is read twice: first to count what it holds, and then to keep just that.
    InputFile file(path);
    std::size_t positionCount = 0;
    std::size_t moveCount = 0;
    std::optional<BookFault> fault = readBook(sourceOf(file), [&](const BookRecord& record) {
        ++positionCount;
        moveCount += static_cast<std::size_t>(record.moveCount);
    });
    if (!fault && (positionCount > largestCount || moveCount > largestCount)) {
        problem = {path + " holds too many positions or moves to be loaded"};
        return false;
    }
    try {
        if (!fault && file.rewind()) {
            positions.reserve(positionCount);
            moves.reserve(moveCount);
            fault = read(file, positionCount, moveCount);
        }
    } catch (const std::bad_alloc&) {
        // Let go before the words are made, which take memory too.
        *this = OpeningBook();
        problem = {"memory ran out for the " + toString(positionCount) + " positions of " + path};
        return false;
    }
    problem = file.problem();
    if (!problem && fault) problem = {whyNoBook(path, *fault)};
    if (!problem) return true;
    *this = OpeningBook();
    return false;
}

std::optional<BookFault> OpeningBook::read(InputFile& file, std::size_t positionCount,
                                           std::size_t moveCount) {
    bool inOrder = true;
    const auto fault = readBook(
        sourceOf(file),
        [&](const BookRecord& record) {
            inOrder = inOrder && (positions.empty() || positions.back().key < record.key);
            positions.push_back(
                {record.key, static_cast<std::uint32_t>(moves.size()), record.visits});
        },
        [&](BookMove entry) { moves.push_back(entry); });
    if (fault) return fault;
    // What the second reading finds must be what the first counted.
    if (positions.size() != positionCount || moves.size() != moveCount) return BookFault::Changed;
    if (!inOrder) putInOrder();
    return std::nullopt;
}

// The builder writes each key once and in order, but a book from elsewhere may not: a key that
// comes twice collects the moves of every record, in the order of the file, and the visits of the
// last.
void OpeningBook::putInOrder() {
    std::vector<std::uint32_t> order(positions.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {},
                             [&](std::uint32_t record) { return positions[record].key; });

    std::vector<Position> merged;
    std::vector<BookMove> mergedMoves;
    merged.reserve(positions.size());
    mergedMoves.reserve(moves.size());
    for (const std::uint32_t record : order) {
        const Key key = positions[record].key;
        if (merged.empty() || merged.back().key != key) {
            merged.push_back({key, static_cast<std::uint32_t>(mergedMoves.size()), 0});
        }
        merged.back().visits = positions[record].visits;
        std::ranges::copy(movesOf(record), std::back_inserter(mergedMoves));
    }
    merged.shrink_to_fit();
    positions = std::move(merged);
    moves = std::move(mergedMoves);
}

std::span<const BookMove> OpeningBook::movesOf(std::size_t position) const {
    const std::size_t end =
        position + 1 < positions.size() ? positions[position + 1].firstMove : moves.size();
    return std::span(moves).subspan(positions[position].firstMove,
                                    end - positions[position].firstMove);
}

std::optional<BookPosition> OpeningBook::findPosition(const Board& board) const {
    const auto found = std::ranges::lower_bound(positions, board.zobristKey, {}, &Position::key);
    if (found == positions.end() || found->key != board.zobristKey) return std::nullopt;

    BookPosition position{{}, found->visits};
    for (const BookMove entry : movesOf(static_cast<std::size_t>(found - positions.begin()))) {
        if (board.isLegal(entry.move)) position.moves.push_back(entry);
    }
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
