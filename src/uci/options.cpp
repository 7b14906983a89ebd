// The options that "uci" announces and "setoption" changes.

#include "platform/console.h"
#include "protocol/identity.h"
#include "uci/uci_controller.h"

#include <algorithm>

namespace torva {
namespace {

using enum UciOption::Type;

// The settings that "uci" announces, in its order.
constexpr std::array announcedSettings{
    Setting::Ponder,
    Setting::UseBook,
    Setting::BookFile,
    Setting::NullEnabled,
    Setting::NullDepth,
    Setting::TranspositionEntries,
    Setting::PawnTransEntries,
    Setting::EvalCacheEntries,
    Setting::IterativeDeepeningStart,
    Setting::Contempt,
    Setting::LazyEvaluation,
    Setting::LazyWindow,
    Setting::AspirationEnabled,
    Setting::AspirationWindow,
    Setting::ExtendedFutilityWindow,
    Setting::RazorPoint,
};

// Serves as the projection for the lookup in handleSetOption, which therefore matches a name whole
// and in its exact case.
std::string_view optionName(Setting setting) {
    return declarationOf(setting).option.name;
}

// OwnBook is announced with the shipped default, whatever the file says.
std::string describe(Setting setting, const SettingsStore& store) {
    const SettingDeclaration& declaration = declarationOf(setting);
    const std::string defaultValue = setting == Setting::UseBook
                                         ? std::string(declaration.defaultValue)
                                         : configuredText(store, setting);
    switch (declaration.option.type) {
    case None: break;
    case Check: return "check default " + defaultValue;
    case String: return "string default " + defaultValue;
    case Spin:
        // With "64" in the configuration, Hash gives "spin default 64 min 1 max 1024"; the figures
        // are megabytes, not entries.
        return "spin default " + defaultValue + " min " + toString(UciOption::spinMinimum) +
               " max " + toString(declaration.option.spinMaximum);
    }
    return {};
}

// A spin value is held to the range that "uci" announces.
int optionValue(Setting setting, std::string_view word) {
    const UciOption& option = declarationOf(setting).option;
    // The other kinds are read from the word itself, so a check option turns on only for "true".
    if (option.type != Spin) return storedValue(setting, word);
    // For Hash, 0 becomes 1 and 5000 becomes 1024, before storedValue turns the megabytes into
    // entries.
    return storedValue(setting,
                       std::clamp(parseDecimal(word), UciOption::spinMinimum, option.spinMaximum));
}

void announceOption(const std::string& name, const std::string& description) {
    writeStdout("option name " + name + " type " + description + "\n");
}

} // namespace

void UCIController::handleUci(Words /*arguments*/) {
    endSearch();
    player.setOption(Setting::Display, static_cast<int>(DisplayKind::Uci));
    // The controller keeps this flag itself, for announce to read; a new "uci" puts the configured
    // value back over one given by "setoption".
    ponderEnabled = configuredValue(*settings, Setting::Ponder);

    writeStdout("\nid name " + nameWithVersion(engineShortVersion) + "\n");
    writeStdout("id author " + std::string(engineAuthor) + "\n");
    announceOption("Clear Hash", "button");
    for (const Setting setting : announcedSettings) {
        announceOption(std::string(optionName(setting)), describe(setting, *settings));
    }
    writeStdout("debug on\n");
    writeStdout("uciok\n");
}

// For "setoption name Hash value 64" the arguments start at "name", which is skipped unchecked;
// the words up to "value" are joined into the name, "Hash", and the word after it is the value,
// "64".
void UCIController::handleSetOption(Words arguments) {
    if (arguments.empty()) return;
    const Words afterKeyword = arguments.subspan(1);
    const auto valueKeyword = std::ranges::find(afterKeyword, "value");
    const std::string name = join({afterKeyword.begin(), valueKeyword});
    // A button has no value, so it is handled before the test for one. The search ends first
    // because the tables may not be cleared beside it.
    if (name == "Clear Hash") {
        endSearch();
        return player.tables().clear();
    }
    // Counts the keyword and what follows: a missing "value" leaves 0, one with nothing behind it
    // 1, and either way nothing changes.
    if (afterKeyword.end() - valueKeyword < 2) return;
    // One word, as in every command; so a file name given here holds no blank.
    const std::string& value = valueKeyword[1];

    const auto* const option = std::ranges::find(announcedSettings, name, optionName);
    if (option == announcedSettings.end()) return;
    const Setting setting = *option;
    if (setting == Setting::Ponder) {
        ponderEnabled = optionValue(setting, value);
    } else if (setting == Setting::BookFile) {
        endSearch();
        loadBook(value);
    } else {
        // A new size replaces the table that a search would be using. The player's other values
        // are atomics, so they may change while a search runs.
        if (declarationOf(setting).type == SettingType::Megabytes || setting == Setting::UseBook) {
            endSearch();
        }
        if (!player.setOption(setting, optionValue(setting, value))) {
            writeStdout("UCICONTROLLER: Not enough memory, " + name + " keeps its size\n");
        }
    }
}

} // namespace torva
