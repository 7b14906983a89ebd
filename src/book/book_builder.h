#pragma once

#include "book/book_file.h"
#include "book/position_tally.h"
#include "pgn/reader.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace torva {

enum class BookStage { LoadingGames, CreatingBook, Committing };

class BookBuilder {
public:
    // If set, they hear of each stage as it begins and of each game that the file spoils.
    std::function<void(BookStage stage)> reportStage;
    PgnFaultReport reportFault;

    // Files the first plies of every game, as the games are read. On failure it gives the lines
    // that say why, and an existing book is as it was.
    std::vector<std::string> buildBook(const std::string& pgnPath, const std::string& bookPath,
                                       int plyLimit);

private:
    void beginStage(BookStage stage) const;
    std::vector<std::string> fileGames(const std::string& pgnPath, int plyLimit);
    void fileGame(GameRecord& game, int plyLimit);
    std::vector<std::string> writeBook(BookFileWriter& writer, const std::string& path);

    PositionTally positions;
    std::uint32_t gamesRead = 0;
};

} // namespace torva
