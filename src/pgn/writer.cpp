#include "notation/fen.h"
#include "notation/san.h"
#include "pgn/game_record.h"
#include "platform/files.h"
#include "util/text.h"

#include <algorithm>

namespace torva {
namespace {

std::string tagLine(std::string_view name, std::string_view value) {
    std::string line = "[" + std::string(name) + " \"";
    for (const char character : value) {
        if (character == '"' || character == '\\') line += '\\';
        line += character;
    }
    return line + "\"]\n";
}

} // namespace

// A board read from FEN holds that text's move number; the standard start position holds 0.
int GameRecord::firstMoveNumber() const {
    return std::max(startPosition.moveNumber, 1);
}

std::string GameRecord::writePgnTags() const {
    std::string tags = tagLine("Event", event) + tagLine("White", players[White]) +
                       tagLine("Black", players[Black]) + tagLine("Result", result) +
                       tagLine("WhiteElo", toString(elo[White])) +
                       tagLine("BlackElo", toString(elo[Black])) + tagLine("ECO", eco);

    const std::string fen = toStandardFen(startPosition, firstMoveNumber());
    if (fen != toStandardFen(Board::initialPosition(), 1)) {
        tags += tagLine("SetUp", "1") + tagLine("FEN", fen);
    }
    return tags;
}

std::string GameRecord::toPgn() const {
    std::string text = writePgnTags() + "\n";
    if (!moves.empty()) text += join(numberVariation(startPosition, moves, firstMoveNumber()), "");
    // Any other word stays in the tag alone: here it would run this game into the next one.
    return text + (isResult(result) ? result : unfinishedResult) + "\n\n";
}

bool GameRecord::appendToPgnFile(const std::string& path, FileProblem& problem) const {
    return appendToFile(path, toPgn(), problem);
}

} // namespace torva
