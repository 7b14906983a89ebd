#include "search/player.h"

namespace torva {

void Player::configure(const EngineSettings& configuration) {
    for (const SettingDeclaration& declaration : settingTable) {
        if (declaration.type != SettingType::Text) {
            settings.set(declaration.setting, configuration[declaration.setting]);
        }
    }
}

// An empty book gives no move, so the switch can stay as it is for a later load that succeeds.
bool Player::loadBook(const std::string& path, FileProblem& problem) {
    return openingBook.load(path, problem);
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
