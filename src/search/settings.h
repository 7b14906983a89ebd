#pragma once

#include "display/display_manager.h"
#include "util/settings_store.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

// Every setting, a line each, in the order of the configuration file: its name here, its key, how
// its text is read, the shipped default, and what "uci" announces for it, if anything, and the
// bytes of an entry for a table's size. A new setting is a new line.
// clang-format off
#define TORVA_SETTINGS(SETTING) \
    SETTING(Controller, "CONTROLLER", Text, "winboard") \
    SETTING(Display, "DISPLAY", Style, "crafty") \
    SETTING(ShowThinking, "SHOWTHINKING", Switch, "true") \
    SETTING(TimeControl, "TIME", Text, "level 0 5 0") \
    SETTING(UseTiming, "USETIMING", Switch, "true") \
    SETTING(Ponder, "PONDER", Switch, "false", {"Ponder", Check}) \
    SETTING(BookFile, "BOOK", Text, "torva.book", {"BookFile", String}) \
    SETTING(UseBook, "USEBOOK", Switch, "true", {"OwnBook", Check}) \
    SETTING(LogFile, "LOGFILE", Text, "games.pgn") \
    SETTING(TranspositionEnabled, "TRANSENABLED", Switch, "true") \
    SETTING(TranspositionEntries, "TRANSSIZE", Megabytes, "64", {"Hash", Spin, 1024}, transpositionEntryBytes) \
    SETTING(PawnTransEntries, "PTRANSSIZE", Megabytes, "2", {"PawnTranspositionTableSize", Spin, 64}, pawnHashEntryBytes) \
    SETTING(EvalCacheEntries, "EVALCACHESIZE", Megabytes, "8", {"EvaluationCacheSize", Spin, 64}, evalCacheEntryBytes) \
    SETTING(IterativeDeepeningStart, "IDSTART", Number, "1", {"IterativeDeepeningStart", Spin, 10}) \
    SETTING(Contempt, "CONTEMPT", Number, "0", {"Contempt", String}) \
    SETTING(PvsEnabled, "PVSENABLED", Switch, "true") \
    SETTING(LazyEvaluation, "LAZYEVAL", Switch, "true", {"LazyEvaluation", Check}) \
    SETTING(LazyWindow, "LAZYWINDOW", Number, "3", {"LazyEvaluationSelectivity", Spin, 9}) \
    SETTING(AspirationEnabled, "ASPIRATION", Switch, "true", {"AspirationEnabled", Check}) \
    SETTING(AspirationWindow, "ASPWINDOW", Number, "50", {"AspirationWindow", Spin, 900}) \
    SETTING(NullEnabled, "NULLENABLED", Switch, "true", {"NullMove", Check}) \
    SETTING(NullDepth, "NULLDEPTH", Plies, "2", {"NullDepth", String}) \
    /* Read by no search, like the next; kept for the files that set them. */ \
    SETTING(ExtendedFutilityWindow, "EXTFUTILE", Number, "500", {"ExtendedFutilityWindow", Spin, 900}) \
    SETTING(RazorPoint, "RAZOR", Number, "900", {"Razor", Spin, 2000})
// clang-format on

enum class Setting {
#define TORVA_SETTING_NAME(name, ...) name,
    TORVA_SETTINGS(TORVA_SETTING_NAME)
#undef TORVA_SETTING_NAME
};

// How a setting's text becomes the value that a player stores.
enum class SettingType {
    Text,      // Kept as written, for the controllers; a player stores nothing.
    Switch,    // On only for "true".
    Number,    // A decimal number.
    Plies,     // A depth in plies, stored in eighths of a ply; a negative one counts as 0.
    Megabytes, // A table's size, stored as its number of entries.
    Style,     // Of the thinking: "crafty" for the table, anything else for plain lines.
};

// The bytes that an entry counts as when megabytes are turned into entries. The entry counts shape
// the search, so these stay as they are although the real entries are smaller.
inline constexpr int transpositionEntryBytes = 24;
inline constexpr int evalCacheEntryBytes = 24;
inline constexpr int pawnHashEntryBytes = 32;

inline constexpr int bytesPerMegabyte = 1 << 20;

// What "uci" announces for a setting, if anything.
struct UciOption {
    enum class Type { None, Check, String, Spin };

    // The least value of every spin option.
    static constexpr int spinMinimum = 1;

    std::string_view name;
    Type type = Type::None;
    int spinMaximum = 0; // A spin value is held to the range from spinMinimum to this.
};

struct SettingDeclaration {
    Setting setting;
    std::string_view key;
    SettingType type;
    std::string_view defaultValue; // The shipped torva.cfg's, given to a key that a file lacks.
    UciOption option{};
    int entryBytes = 0; // Of a table whose size is given in megabytes.
};

// One entry for each setting, in the order of the enum.
inline constexpr auto settingTable = [] {
    using enum Setting;
    using enum SettingType;
    using enum UciOption::Type;
#define TORVA_SETTING_DECLARATION(name, key, type, value, ...)                                     \
    {name, key, type, value, __VA_ARGS__},
    return std::to_array<SettingDeclaration>({TORVA_SETTINGS(TORVA_SETTING_DECLARATION)});
#undef TORVA_SETTING_DECLARATION
}();

constexpr const SettingDeclaration& declarationOf(Setting setting) {
    return settingTable[static_cast<std::size_t>(setting)];
}

// A player's value for each setting that is no text. Each is an atomic, so a command may change it
// beside a search.
class Settings {
public:
    int operator[](Setting setting) const {
        return values[static_cast<std::size_t>(setting)].load(std::memory_order_relaxed);
    }
    void set(Setting setting, int value) { values[static_cast<std::size_t>(setting)] = value; }

private:
    std::array<std::atomic<int>, settingTable.size()> values{};
};

// Sizes are clamped to the range from 1 to 4095 megabytes.
int entriesForMegabytes(int megabytes, int entryBytes);

// The value that a player stores for a setting given as a number.
int storedValue(Setting setting, int number);

// The value that a player stores for a setting given as text.
int storedValue(Setting setting, std::string_view text);

// What the configuration gives a player.
struct EngineSettings {
    int& operator[](Setting setting) { return values[static_cast<std::size_t>(setting)]; }
    int operator[](Setting setting) const { return values[static_cast<std::size_t>(setting)]; }

    std::string bookFile;
    std::array<int, settingTable.size()> values{}; // Those of text settings stay 0.
};

EngineSettings readEngineSettings(const SettingsStore& store);

// The setting's text exactly as the configuration gives it.
std::string configuredText(const SettingsStore& store, Setting setting);

// The value that a player stores for the setting's text in the configuration.
int configuredValue(const SettingsStore& store, Setting setting);

// The first setting that wants a number and whose text in the store reads as none.
std::optional<Setting> findUnreadableNumber(const SettingsStore& store);

// Gives each key that the store lacks its default, and names those keys in the file's order.
std::vector<std::string> addMissingDefaults(SettingsStore& store);

} // namespace torva
