/*
 * Turns PGN text into game records. readPgnFile gathers the tags and movetext of one game in a
 * PendingGame until endsGame finds a result; finishGame then sets the start position, checks the
 * words through GameRecord::parseMovetext and gives back the record for the receiver. A bad FEN or
 * move is reported and ends only that game, while a FileProblem ends the reading. loadPgnFile
 * collects the records and replaces the caller's games only after the whole file was read.
 */
#include "pgn/reader.h"

#include "notation/fen.h"
#include "notation/san.h"
#include "util/buffered_reader.h"
#include "util/text.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

namespace torva {
namespace {

// Without unfinishedResult: its single star could be part of another word, so endsGame accepts it
// only as a word of its own.
constexpr std::array<std::string_view, 3> finalResults{winResults[White], winResults[Black],
                                                       drawResult};

// What has been read of the game that is still to end.
struct PendingGame {
    GameRecord record;
    std::optional<std::string> fen;
    std::string movetext;
};

bool endsGame(std::string_view line) {
    const auto mentions = [&](std::string_view text) {
        return line.find(text) != std::string_view::npos;
    };
    return std::ranges::any_of(finalResults, mentions) ||
           (mentions(unfinishedResult) && std::ranges::any_of(tokenize(line), isResult));
}

// Both "12." and "7..." go, while "1-0" stays because it does not end in a dot.
std::vector<std::string> stripMoveNumbers(std::vector<std::string> words) {
    std::erase_if(words, [](const std::string& word) {
        return word.front() >= '0' && word.front() <= '9' && word.back() == '.';
    });
    return words;
}

// The text up to the closing quote, with \" and \\ turned back.
std::string unescapedValue(std::string_view text) {
    std::string value;
    while (!text.empty() && text.front() != '"') {
        // Dropping the backslash first lets the character behind it be added unseen by the loop
        // condition, so an escaped quote does not end the value.
        if (text.starts_with("\\\"") || text.starts_with("\\\\")) text.remove_prefix(1);
        value += text.front();
        text.remove_prefix(1);
    }
    return value;
}

void parsePgnTag(std::string_view line, PendingGame& game) {
    const std::size_t quote = line.find('"');
    if (quote == std::string_view::npos || quote + 1 == line.size()) return;
    // The name keeps the blank before the quote: [White "A"] gives "White ", which is why the
    // names below end in one.
    const std::string_view name = line.substr(1, quote - 1);
    const std::string value = unescapedValue(line.substr(quote + 1));

    GameRecord& record = game.record;
    if (name == "Event ") record.event = value;
    if (name == "White ") record.players[White] = value;
    if (name == "Black ") record.players[Black] = value;
    if (name == "WhiteElo ") record.elo[White] = parseDecimal(value);
    if (name == "BlackElo ") record.elo[Black] = parseDecimal(value);
    if (name == "ECO ") record.eco = value;
    if (name == "FEN ") game.fen = value;
}

GameRecord finishGame(PendingGame game, const PgnFaultReport& reportFault) {
    const auto report = [&](PgnFault::Kind kind, const std::string& text) {
        if (reportFault) reportFault({kind, text});
    };
    // The start position has to be set before parseMovetext, which plays from it. With a bad FEN
    // the moves are not tried at all, and the record keeps none.
    if (game.fen) {
        const auto start = playablePosition(*game.fen);
        if (!start) {
            report(PgnFault::Kind::BadFen, *game.fen);
            game.record.result = drawResult;
            return std::move(game.record);
        }
        game.record.setStartPosition(*start);
    }
    if (const auto badMove = game.record.parseMovetext(game.movetext)) {
        report(PgnFault::Kind::BadMove, *badMove);
    }
    return std::move(game.record);
}

} // namespace

std::optional<std::string> GameRecord::parseMovetext(std::string_view movetext) {
    moves.clear();
    Board current = startPosition;
    for (const std::string& word : stripMoveNumbers(tokenize(movetext))) {
        if (isResult(word)) {
            result = word;
            continue;
        }
        const Move move = resolveSan(word, current);
        // resolveSan may give noMove or an illegal move, so legality is settled here, before the
        // move is stored or played.
        if (!current.isLegal(move)) {
            result = drawResult;
            return word;
        }
        moves.push_back(move);
        current.makeMove(move);
    }
    return std::nullopt;
}

// A game is held to the length of a line, so that a file without results cannot use up memory.
bool readPgnFile(const std::string& path, const GameReceiver& receiveGame, FileProblem& problem,
                 const PgnFaultReport& reportFault) {
    BufferedReader reader;
    reader.open(path);
    PendingGame game;
    while (reader.hasMoreInput()) {
        const std::string line = reader.readLine();
        if (line.empty()) continue;
        if (line.starts_with('[')) {
            parsePgnTag(line, game);
            continue;
        }
        if (game.movetext.size() + line.size() > longestLine) {
            problem = {path + " has a game longer than " + toString(longestLine) + " bytes"};
            return false;
        }
        // The blank keeps the last word of this line apart from the first word of the next.
        game.movetext.append(line).append(" ");
        // The exchange leaves an empty PendingGame, so no tag, FEN or movetext carries over into
        // the next game.
        if (endsGame(line)) receiveGame(finishGame(std::exchange(game, {}), reportFault));
    }
    problem = reader.problem();
    return !problem;
}

bool loadPgnFile(const std::string& path, std::vector<GameRecord>& games, FileProblem& problem,
                 const PgnFaultReport& reportFault) {
    // Declared outside the try block so that the handler can still read it, after loaded has been
    // destroyed.
    std::size_t gamesRead = 0;
    // The games read so far are let go before the problem is put in words, which takes memory too.
    try {
        std::vector<GameRecord> loaded;
        const auto keep = [&](GameRecord&& game) {
            loaded.push_back(std::move(game));
            gamesRead = loaded.size();
        };
        if (!readPgnFile(path, keep, problem, reportFault)) return false;
        games = std::move(loaded);
        return true;
    } catch (const std::bad_alloc&) {
        problem = {memoryRanOut(path, gamesRead)};
        return false;
    }
}

std::string memoryRanOut(const std::string& path, std::size_t gamesRead) {
    return "memory ran out after " + toString(gamesRead) + " games of " + path;
}

} // namespace torva
