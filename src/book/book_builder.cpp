#include "book/book_builder.h"

#include "book/book_file.h"
#include "pgn/reader.h"
#include "platform/console.h"
#include "platform/files.h"

namespace torva {
namespace {

bool fail(const std::string& reason) {
    writeStdout("BOOKMAKE: Error: " + reason + "\n");
    return false;
}

} // namespace

bool BookBuilder::buildBook(const std::string& pgnPath, const std::string& bookPath, int plyLimit) {
    writeStdout("BOOKMAKE: Loading Game File\n");
    if (isSameFile(pgnPath, bookPath)) return fail("The book would overwrite " + pgnPath);
    if (!loadPgnFile(pgnPath, games)) return fail("Cannot read " + pgnPath);

    writeStdout("BOOKMAKE: Creating Book\n");
    for (int ply = 0; ply < plyLimit; ++ply) {
        if (!fileNextPly()) break;
    }

    writeStdout("BOOKMAKE: Committing book to disk\n");
    if (!writeBook(bookPath)) return fail("Cannot write " + bookPath);
    writeStdout("BOOKMAKE: Done.\n");
    return true;
}

// All games advance together, which fixes the order of a position's moves in the file. False once
// every game has ended.
bool BookBuilder::fileNextPly() {
    bool filedAny = false;
    for (GameRecord& game : games) {
        if (!game.hasCurrentMove()) continue;
        positions[game.position().zobristKey].addMove(game.currentMove());
        game.nextMove();
        filedAny = true;
    }
    return filedAny;
}

bool BookBuilder::writeBook(const std::string& path) const {
    return replaceFile(path, encodeBook(positions));
}

} // namespace torva
