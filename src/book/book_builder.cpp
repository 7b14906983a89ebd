#include "book/book_builder.h"

#include "book/book_file.h"
#include "pgn/reader.h"
#include "platform/files.h"

#include <algorithm>
#include <array>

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

} // namespace

std::vector<std::string> BookBuilder::buildBook(const std::string& pgnPath,
                                                const std::string& bookPath, int plyLimit) {
    if (plyLimit <= 0) return {"The ply limit must be a positive number"};
    beginStage(BookStage::LoadingGames);
    if (isSameFile(pgnPath, bookPath)) return {"The book would overwrite " + pgnPath};
    if (const FileProblem problem = checkBookTarget(bookPath)) return {problem.text};
    if (FileProblem problem; !loadPgnFile(pgnPath, games, problem, reportFault)) {
        return {problem.missing ? "Cannot read " + pgnPath : problem.text};
    }
    if (games.empty()) return {"No games in " + pgnPath};

    beginStage(BookStage::CreatingBook);
    fileVisits(walkGames(plyLimit));
    if (positions.empty()) return {"No moves in the games of " + pgnPath};

    beginStage(BookStage::Committing);
    return writeBook(bookPath);
}

void BookBuilder::beginStage(BookStage stage) const {
    if (reportStage) reportStage(stage);
}

// All games advance together, which fixes the order of a position's moves in the file.
std::vector<BookBuilder::Visit> BookBuilder::walkGames(int plyLimit) {
    std::vector<Visit> visits;
    for (int ply = 0; ply < plyLimit; ++ply) {
        const std::size_t earlierVisits = visits.size();
        for (GameRecord& game : games) {
            if (!game.hasCurrentMove()) continue;
            visits.push_back({game.position().zobristKey, game.currentMove()});
            game.nextMove();
        }
        if (visits.size() == earlierVisits) break;
    }
    return visits;
}

// In the order of their keys the positions go in at the map's end, without a search for each.
void BookBuilder::fileVisits(std::vector<Visit> visits) {
    std::ranges::stable_sort(visits, {}, &Visit::key);
    for (const auto& [key, move] : visits) {
        positions.try_emplace(positions.end(), key)->second.addMove(move);
    }
}

std::vector<std::string> BookBuilder::writeBook(const std::string& path) const {
    if (FileProblem problem; !replaceFile(path, encodeBook(positions), problem)) {
        return {problem.text, "Cannot write " + path};
    }
    return {};
}

} // namespace torva
