#pragma once

#include "board/board.h"
#include "platform/files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

inline constexpr const char* unknownTag = "???";

inline constexpr ByColour<const char*> winResults{"1-0", "0-1"};
inline constexpr const char* drawResult = "1/2-1/2";
inline constexpr const char* unfinishedResult = "*";

inline bool isResult(std::string_view word) {
    return word == winResults[White] || word == winResults[Black] || word == drawResult ||
           word == unfinishedResult;
}

// One game as a PGN file holds it, with a cursor that steps through its moves.
class GameRecord {
public:
    std::vector<Move> moves; // Legal, one after the other, from the start position.
    std::string result;
    std::string event = unknownTag;
    ByColour<std::string> players{unknownTag, unknownTag};
    std::string eco = unknownTag;
    ByColour<int> elo{};

    // For a game that does not begin at the standard position.
    void setStartPosition(const Board& position);

    // Stepping (game_record.cpp).

    void reset();
    bool hasCurrentMove() const { return moveIndex < moves.size(); }
    Move currentMove() const { return moves[moveIndex]; }

    // Plays the current move; false if there was none.
    bool nextMove();

    // The position before the current move.
    const Board& position() const { return board; }

    // Reading (reader.cpp).

    // Replaces the moves. A word that is no legal move ends the game as a draw, and is returned.
    std::optional<std::string> parseMovetext(std::string_view movetext);

    // Writing (writer.cpp).

    std::string toPgn() const;
    bool appendToPgnFile(const std::string& path, FileProblem& problem) const;

private:
    std::string writePgnTags() const;
    int firstMoveNumber() const;

    Board startPosition = Board::initialPosition();
    Board board = startPosition;
    std::size_t moveIndex = 0;
};

} // namespace torva
