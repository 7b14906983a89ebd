/*
 * Turns the text of the settings store into the integers that the engine works with. The table of
 * declarations drives it: a setting's type picks the conversion, and readEngineSettings() takes
 * each entry through configuredValue() and storedValue(). Adding defaults and looking for
 * unreadable numbers are separate passes over the same table, which reading does not run itself.
 */
#include "search/settings.h"

#include "search/search_node.h"
#include "util/text.h"

#include <algorithm>

namespace torva {

int entriesForMegabytes(int megabytes, int entryBytes) {
    constexpr int largestTable = 4095;
    // 64 bits wide, because 4095 megabytes counted in bytes overflow a 32-bit int. Zero or a
    // negative size becomes 1 megabyte.
    const std::int64_t size = std::clamp(megabytes, 1, largestTable);
    return static_cast<int>(size * bytesPerMegabyte / entryBytes);
}

int storedValue(Setting setting, int number) {
    const SettingDeclaration& declaration = declarationOf(setting);
    switch (declaration.type) {
    // Clamping first keeps the product within an int: at most 10,000,000 * 8 = 80,000,000. A
    // setting of 6 plies is stored as 48.
    case SettingType::Plies: return std::clamp(number, 0, infiniteScore) * onePly;
    case SettingType::Megabytes: return entriesForMegabytes(number, declaration.entryBytes);
    default: return number;
    }
}

int storedValue(Setting setting, std::string_view text) {
    switch (declarationOf(setting).type) {
    // Only fills the slot: readEngineSettings() keeps the book's path as text in bookFile.
    case SettingType::Text: return 0;
    case SettingType::Switch: return parseSwitch(text);
    case SettingType::Style:
        // Any text but this exact one selects Legacy.
        return static_cast<int>(text == "crafty" ? DisplayKind::Crafty : DisplayKind::Legacy);
    default: return storedValue(setting, parseDecimal(text));
    }
}

std::string configuredText(const SettingsStore& store, Setting setting) {
    return store.getSetting(declarationOf(setting).key);
}

int configuredValue(const SettingsStore& store, Setting setting) {
    return storedValue(setting, configuredText(store, setting));
}

std::optional<Setting> findUnreadableNumber(const SettingsStore& store) {
    for (const SettingDeclaration& declaration : settingTable) {
        const SettingType type = declaration.type;
        const bool numeric = type == SettingType::Number || type == SettingType::Plies ||
                             type == SettingType::Megabytes;
        // The first such setting in table order ends the scan.
        if (numeric && !parseExactDecimal(configuredText(store, declaration.setting))) {
            return declaration.setting;
        }
    }
    return std::nullopt;
}

std::vector<std::string> addMissingDefaults(SettingsStore& store) {
    std::vector<std::string> missing;
    for (const SettingDeclaration& declaration : settingTable) {
        if (store.insert(declaration.key, declaration.defaultValue)) {
            missing.emplace_back(declaration.key);
        }
    }
    return missing;
}

EngineSettings readEngineSettings(const SettingsStore& store) {
    EngineSettings settings{.bookFile = configuredText(store, Setting::BookFile)};
    for (const SettingDeclaration& declaration : settingTable) {
        settings[declaration.setting] = configuredValue(store, declaration.setting);
    }
    return settings;
}

} // namespace torva
