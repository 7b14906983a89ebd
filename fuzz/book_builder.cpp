#include "book/book_builder.h"
#include "book/book_file.h"
#include "harness.h"
#include "pgn/reader.h"
#include "support/book_walk.h"
#include "support/scratch_directory.h"

#include <sstream>

// The first byte gives the ply limit, and the rest is the file of games.
void torva::fuzz(std::string_view input) {
    if (input.empty()) return;
    const int plyLimit = 1 + static_cast<unsigned char>(input.front());
    const std::string games = fileHolding(input.substr(1));

    std::vector<GameRecord> records;
    FileProblem problem;
    require(loadPgnFile(games, records, problem, {}));
    const BookMap walked = bookByWalking(records, plyLimit);

    // An old book, which a build that files nothing must leave as it was. It goes beside a draft
    // that is renamed over it, and so needs a real folder, made once.
    static const ScratchDirectory folder;
    const std::string oldBook = encodeBook({});
    const std::string bookPath = folder.write("book", oldBook);

    BookBuilder builder;
    const std::vector<std::string> failure = builder.buildBook(games, bookPath, plyLimit);
    const std::string written = folder.read("book");
    if (walked.empty()) {
        require(!failure.empty() && written == oldBook);
        return;
    }
    require(failure.empty());
    std::istringstream book(written);
    require(decodeBook(book) == walked);
}
