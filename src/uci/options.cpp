// The options that "uci" announces and "setoption" changes.

#include "platform/console.h"
#include "protocol/identity.h"
#include "uci/uci_controller.h"

#include <algorithm>

namespace torva {
namespace {

constexpr int spinMinimum = 1;

// An option that stands for one of the player's settings.
struct SettingOption {
    enum class Type { Check, String, Spin };

    const char* name;
    Type type;
    const char* defaultKey; // In the configuration file.
    Setting setting;
    int maximum = 0;    // Of a spin option; the minimum is always spinMinimum.
    int entryBytes = 0; // Set if the value is a table's size in megabytes.
};

using enum SettingOption::Type;

constexpr std::initializer_list<SettingOption> settingOptions{
    {"NullMove", Check, "NULLENABLED", Setting::NullEnabled},
    {"NullDepth", String, "NULLDEPTH", Setting::NullDepth},
    {"Hash", Spin, "TRANSSIZE", Setting::TranspositionEntries, 1024, transpositionEntryBytes},
    {"PawnTranspositionTableSize", Spin, "PTRANSSIZE", Setting::PawnTransEntries, 64,
     pawnHashEntryBytes},
    {"EvaluationCacheSize", Spin, "EVALCACHESIZE", Setting::EvalCacheEntries, 64,
     evalCacheEntryBytes},
    {"IterativeDeepeningStart", Spin, "IDSTART", Setting::IterativeDeepeningStart, 10},
    {"Contempt", String, "CONTEMPT", Setting::Contempt},
    {"LazyEvaluation", Check, "LAZYEVAL", Setting::LazyEvaluation},
    {"LazyEvaluationSelectivity", Spin, "LAZYWINDOW", Setting::LazyWindow, 9},
    {"AspirationEnabled", Check, "ASPIRATION", Setting::AspirationEnabled},
    {"AspirationWindow", Spin, "ASPWINDOW", Setting::AspirationWindow, 900},
    {"ExtendedFutilityWindow", Spin, "EXTFUTILE", Setting::ExtendedFutilityWindow, 900},
    {"Razor", Spin, "RAZOR", Setting::RazorPoint, 2000},
};

std::string describe(const SettingOption& option, const std::string& defaultValue) {
    switch (option.type) {
    case Check: return "check default " + defaultValue;
    case String: return "string default " + defaultValue;
    case Spin: break;
    }
    return "spin default " + defaultValue + " min " + toString(spinMinimum) + " max " +
           toString(option.maximum);
}

// A spin value is held to the range that "uci" announces.
int settingValue(const SettingOption& option, std::string_view word) {
    if (option.type == Check) return parseSwitch(word);
    int number = parseDecimal(word);
    if (option.type == Spin) number = std::clamp(number, spinMinimum, option.maximum);
    if (option.entryBytes > 0) return entriesForMegabytes(number, option.entryBytes);
    return option.setting == Setting::NullDepth ? nullDepthForPlies(number) : number;
}

void announceOption(const std::string& name, const std::string& description) {
    writeStdout("option name " + name + " type " + description + "\n");
}

} // namespace

void UCIController::handleUci(Words /*arguments*/) {
    endSearch();
    player.setOption(Setting::Display, static_cast<int>(DisplayKind::Uci));
    ponderEnabled = parseSwitch(settings->getSetting("PONDER"));

    writeStdout("\nid name " + nameWithVersion(engineShortVersion) + "\n");
    writeStdout("id author " + std::string(engineAuthor) + "\n");
    announceOption("Clear Hash", "button");
    announceOption("Ponder", "check default " + settings->getSetting("PONDER"));
    announceOption("OwnBook", "check default true");
    announceOption("BookFile", "string default " + settings->getSetting("BOOK"));
    for (const SettingOption& option : settingOptions) {
        announceOption(option.name, describe(option, settings->getSetting(option.defaultKey)));
    }
    writeStdout("debug on\n");
    writeStdout("uciok\n");
}

void UCIController::handleSetOption(Words arguments) {
    if (arguments.empty()) return;
    const Words afterKeyword = arguments.subspan(1);
    const auto valueKeyword = std::ranges::find(afterKeyword, "value");
    const std::string name = join({afterKeyword.begin(), valueKeyword});
    if (name == "Clear Hash") {
        endSearch();
        return Player::clearTables();
    }
    if (afterKeyword.end() - valueKeyword < 2) return;
    const std::string& value = valueKeyword[1];

    const SettingOption* option = std::ranges::find(settingOptions, name, &SettingOption::name);
    if (option != settingOptions.end()) {
        if (option->entryBytes > 0) endSearch();
        if (!player.setOption(option->setting, settingValue(*option, value))) {
            writeStdout("UCICONTROLLER: Not enough memory, " + name + " keeps its size\n");
        }
    } else if (name == "Ponder") {
        ponderEnabled = parseSwitch(value);
    } else if (name == "OwnBook") {
        endSearch();
        player.setOption(Setting::UseBook, parseSwitch(value));
    } else if (name == "BookFile") {
        endSearch();
        player.loadBook(value);
    }
}

} // namespace torva
