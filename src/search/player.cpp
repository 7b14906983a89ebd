#include "search/player.h"

#include "platform/console.h"
#include "util/text.h"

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

void Player::clearTables() {
    transpositionTable.clear();
    pawnHash.clear();
    evalCache.clear();
}

bool Player::setOption(Setting setting, int value) {
    const auto entries = static_cast<std::size_t>(value);
    if (setting == Setting::TranspositionEntries && !transpositionTable.allocate(entries))
        return false;
    if (setting == Setting::PawnTransEntries && !allocatePawnHash(entries)) return false;
    if (setting == Setting::EvalCacheEntries && !allocateEvalCache(entries)) return false;
    settings.set(setting, value);
    return true;
}

void Player::printSettings() const {
    const std::initializer_list<std::pair<std::string, int>> lines{
        {"Transposition Entries", settings[Setting::TranspositionEntries]},
        {"Null Enabled", settings[Setting::NullEnabled]},
        {"Null Depth", settings[Setting::NullDepth] / onePly},
        {"Pawn Trans Entries", settings[Setting::PawnTransEntries]},
        {"Eval Cache Entries", settings[Setting::EvalCacheEntries]},
        {"Lazy Eval Enabled", settings[Setting::LazyEvaluation]},
        {"Lazy Window", settings[Setting::LazyWindow]},
        {"Aspiration Enabled", settings[Setting::AspirationEnabled]},
        {"Aspiration Window", settings[Setting::AspirationWindow]},
        {"Extended Futility Window", settings[Setting::ExtendedFutilityWindow]},
        {"Razor Point", settings[Setting::RazorPoint]},
        {"Contempt Factor", settings[Setting::Contempt]},
        {"Iterative Deepening", settings[Setting::IterativeDeepeningStart]},
    };
    for (const auto& [label, value] : lines) {
        writeStdout("PLAYER: " + label + ": " + toString(value) + "\n");
    }
}

} // namespace torva
