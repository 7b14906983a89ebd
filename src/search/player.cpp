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
    // The old book is let go first, so that the two are never held at once.
    auto book = std::make_shared<OpeningBook>();
    openingBook = book;
    return book->load(path, problem);
}

bool Player::setOption(Setting setting, int value) {
    if (!sharedTables.allocate(setting, static_cast<std::size_t>(value))) return false;
    settings.set(setting, value);
    return true;
}

} // namespace torva
