#include "book/book_file.h"
#include "book/opening_book.h"
#include "harness.h"

#include <algorithm>
#include <sstream>

void torva::fuzz(std::string_view input) {
    std::istringstream stream{std::string(input)};
    const auto positions = decodeBook(stream);

    // The engine's loader must read the bytes as the plain decoder does. Its lookup goes by the
    // board's key alone, apart from the moves that are illegal on the board.
    OpeningBook whole;
    FileProblem problem;
    require(whole.load(fileHolding(input), problem) == positions.has_value());
    if (!positions) return;
    require(whole.size() == positions->size());
    Board board = Board::initialPosition();
    for (const auto& [key, position] : *positions) {
        board.zobristKey = key;
        BookPosition legal = position;
        std::erase_if(legal.moves, [&](BookMove entry) { return !board.isLegal(entry.move); });
        require(whole.findPosition(board) == legal);
    }

    // No mutation would hit upon a real key, so each record is filed under the start position.
    board = Board::initialPosition();
    for (const auto& [key, position] : *positions) {
        OpeningBook book;
        require(book.load(fileHolding(encodeBook({{board.zobristKey, position}})), problem));
        if (const Move move = book.pickMove(board, static_cast<std::uint32_t>(key))) {
            requireSoundMove(board, move);
        }
        if (const auto found = book.findPosition(board)) {
            require(found->formatCandidates(board).ends_with(')'));
            require(found->formatListing(board).empty() == found->moves.empty());
        }
    }
}
