#pragma once

#include "book/book_position.h"
#include "pgn/game_record.h"

#include <string>
#include <vector>

namespace torva {

class BookBuilder {
public:
    // Files the first plies of every game, and reports each stage. On false, which comes with an
    // error line, an existing book is as it was.
    bool buildBook(const std::string& pgnPath, const std::string& bookPath, int plyLimit);

private:
    // A move that was played, and the position that it was played in.
    struct Visit {
        Key key;
        Move move;
    };

    std::vector<Visit> walkGames(int plyLimit);
    void fileVisits(std::vector<Visit> visits);
    bool writeBook(const std::string& path) const;

    std::vector<GameRecord> games;
    BookMap positions;
};

inline bool createBook(const std::string& pgnPath, const std::string& bookPath, int plyLimit) {
    return BookBuilder().buildBook(pgnPath, bookPath, plyLimit);
}

} // namespace torva
