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
    if (!sharedTables.allocate(setting, static_cast<std::size_t>(value))) return false;
    settings.set(setting, value);
    return true;
}

} // namespace torva
