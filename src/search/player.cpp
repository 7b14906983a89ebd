#include "search/player.h"

#include "platform/console.h"

namespace torva {

bool Player::configure(const EngineSettings& configuration) {
    for (const SettingDeclaration& declaration : settingTable) {
        if (declaration.type == SettingType::Text) continue;
        if (!setOption(declaration.setting, configuration[declaration.setting])) return false;
    }
    loadBook(configuration.bookFile);
    return true;
}

// An empty book gives no move, so the switch can stay as it is for a later load that succeeds.
void Player::loadBook(const std::string& path) {
    FileProblem problem;
    if (openingBook.load(path, problem)) return;
    const std::string cause = problem && !problem.missing ? ": " + problem.text : "";
    writeStdout("PLAYER: Error loading book file" + cause + ". Opening Book Off.\n");
}

bool Player::setOption(Setting setting, int value) {
    const auto entries = static_cast<std::size_t>(value);
    if (setting == Setting::TranspositionEntries && !sharedTables.transpositions.allocate(entries))
        return false;
    if (setting == Setting::PawnTransEntries && !sharedTables.evaluation.pawns.allocate(entries))
        return false;
    if (setting == Setting::EvalCacheEntries && !sharedTables.evaluation.scores.allocate(entries))
        return false;
    settings.set(setting, value);
    return true;
}

} // namespace torva
