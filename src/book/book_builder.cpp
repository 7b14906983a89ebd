#include "book/book_builder.h"

#include "book/book_file.h"
#include "pgn/reader.h"
#include "platform/files.h"

#include <algorithm>
#include <array>
#include <new>

namespace torva {
namespace {

// Only a book is overwritten: a slip in the command must not cost the configuration or a file of
// games.
FileProblem checkBookTarget(const std::string& path) {
    InputFile file(path);
    if (file.problem().missing) return {};
    std::array<char, bookMagicSize> start{};
    const std::size_t count = file.read(start);
    if (file.problem()) return file.problem();
    if (!beginsAsBook({start.data(), count}))
        return {path + " is not a book, and is left as it is"};
    return {};
}

std::vector<std::string> cannotWrite(const std::string& path, const FileProblem& problem) {
    return {problem.text, "Cannot write " + path};
}

} // namespace

std::vector<std::string> BookBuilder::buildBook(const std::string& pgnPath,
                                                const std::string& bookPath, int plyLimit) {
    if (plyLimit <= 0) return {"The ply limit must be a positive number"};
    beginStage(BookStage::LoadingGames);
    if (isSameFile(pgnPath, bookPath)) return {"The book would overwrite " + pgnPath};
    if (const FileProblem problem = checkBookTarget(bookPath)) return {problem.text};
    // The draft of the book is made before the games are read, which can take long, so that a book
    // that cannot be written is found at once. Until it is committed, the book is as it was.
    BookFileWriter writer(bookPath);
    if (writer.problem()) return cannotWrite(bookPath, writer.problem());

    // The positions filed so far are let go before the failure is put in words, which takes memory
    // too.
    try {
        if (auto failure = fileGames(pgnPath, plyLimit); !failure.empty()) return failure;
        if (gamesRead == 0) return {"No games in " + pgnPath};
        if (positions.empty()) return {"No moves in the games of " + pgnPath};
        beginStage(BookStage::Committing);
        return writeBook(writer, bookPath);
    } catch (const std::bad_alloc&) {
        positions = {};
        return {memoryRanOut(pgnPath, gamesRead)};
    }
}

void BookBuilder::beginStage(BookStage stage) const {
    if (reportStage) reportStage(stage);
}

std::vector<std::string> BookBuilder::fileGames(const std::string& pgnPath, int plyLimit) {
    const auto fileNext = [&](GameRecord&& game) {
        if (gamesRead == 0) beginStage(BookStage::CreatingBook);
        fileGame(game, plyLimit);
        ++gamesRead;
    };
    if (FileProblem problem; !readPgnFile(pgnPath, fileNext, problem, reportFault)) {
        if (!problem.missing) return {problem.text};
        // A file that is not there has long been told by the second line, and still is.
        return {problem.text, "Cannot read " + pgnPath};
    }
    return {};
}

// The file lists a position's moves as a walk would meet them that took all games a ply at a time,
// so each move is tallied with its first ply, and then its first game.
void BookBuilder::fileGame(GameRecord& game, int plyLimit) {
    using FirstPlayed = PositionTally::FirstPlayed;
    for (FirstPlayed ply = 0; ply < static_cast<FirstPlayed>(plyLimit) && game.hasCurrentMove();
         ++ply) {
        positions.count(game.position().zobristKey, game.currentMove(), ply << 32 | gamesRead);
        game.nextMove();
    }
}

std::vector<std::string> BookBuilder::writeBook(BookFileWriter& writer, const std::string& path) {
    positions.drain([&](Key key, const BookPosition& position) { writer.add(key, position); });
    if (writer.finish()) return {};
    return cannotWrite(path, writer.problem());
}

} // namespace torva
