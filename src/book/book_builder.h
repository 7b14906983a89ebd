#pragma once

#include "book/book_position.h"
#include "pgn/reader.h"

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

    // Files the first plies of every game. On failure it gives the lines that say why, and an
    // existing book is as it was.
    std::vector<std::string> buildBook(const std::string& pgnPath, const std::string& bookPath,
                                       int plyLimit);

private:
    // A move that was played, and the position that it was played in.
    struct Visit {
        Key key;
        Move move;
    };

    void beginStage(BookStage stage) const;
    std::vector<Visit> walkGames(int plyLimit);
    void fileVisits(std::vector<Visit> visits);
    std::vector<std::string> writeBook(const std::string& path) const;

    std::vector<GameRecord> games;
    BookMap positions;
};

} // namespace torva
