/*
 * Reads recorded search results and sets up a player that can repeat such searches. In the text, a
 * line with a slash is a FEN and opens a position, and a line that starts with # is skipped. Other
 * lines each add an iteration to the position opened last.
 */
#include "support/signature.h"

#include "support/scratch_directory.h"
#include "util/text.h"

#include <sstream>
#include <stdexcept>

namespace torva {

std::vector<SignaturePosition> loadSignature() {
    std::vector<SignaturePosition> positions;
    for (const auto& line :
         tokenize(readFile(TORVA_SOURCE_DIR "/tests/search/signature.txt"), "\n")) {
        if (line.starts_with('#')) continue;
        if (line.find('/') != std::string::npos) {
            positions.push_back({line, {}});
        } else {
            // back() needs a position, so a FEN has to come before the first iteration.
            auto& [depth, score, nodes, bestMove] = positions.back().iterations.emplace_back();
            std::istringstream(line) >> depth >> score >> nodes >> bestMove;
        }
    }
    return positions;
}

std::unique_ptr<Player> freshPlayer(SharedTables& tables) {
    SettingsStore store;
    FileProblem problem;
    if (!store.loadConfigFile(TORVA_SOURCE_DIR "/data/torva.cfg", problem)) {
        throw std::runtime_error("cannot read the default configuration: " + problem.text);
    }
    EngineSettings settings = readEngineSettings(store);
    settings.bookFile = TORVA_BOOK;
    settings[Setting::UseBook] = false;
    settings[Setting::ShowThinking] = false;

    // The player is built on these tables, so they are sized by the finished settings first.
    if (!tables.allocate(settings)) throw std::bad_alloc();
    auto player = std::make_unique<Player>(tables);
    player->configure(settings);
    // A book that cannot be read is an error even here, where UseBook is off.
    if (!player->loadBook(settings.bookFile, problem)) {
        throw std::runtime_error("cannot read the book: " + problem.text);
    }
    return player;
}

SearchResult searchToDepth(Player& player, const Board& board, int depth) {
    player.prepareSearch(noTimeLimit);
    return player.think(board, depth);
}

} // namespace torva
