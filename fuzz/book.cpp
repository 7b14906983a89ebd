#include "book/book_file.h"
#include "book/opening_book.h"
#include "harness.h"

#include <sstream>

void torva::fuzz(std::string_view input) {
    std::istringstream stream{std::string(input)};
    const auto positions = decodeBook(stream);
    if (!positions) return;

    // No mutation would hit upon a real key, so each record is filed under the start position.
    const Board board = Board::initialPosition();
    for (const auto& [key, position] : *positions) {
        OpeningBook book;
        FileProblem problem;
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
