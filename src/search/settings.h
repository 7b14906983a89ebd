#pragma once

#include "display/display_manager.h"
#include "util/settings_store.h"

#include <array>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

enum class Setting {
    ShowThinking,
    TranspositionEntries,
    TranspositionEnabled,
    UseTiming,
    NullDepth, // In eighths of a ply.
    UseBook,
    Display,
    IterativeDeepeningStart,
    Contempt,
    PvsEnabled,
    PawnTransEntries,
    EvalCacheEntries,
    LazyEvaluation,
    LazyWindow,
    AspirationEnabled,
    AspirationWindow,
    ExtendedFutilityWindow, // Stored and shown, like the next one, but read by no search.
    RazorPoint,
    NullEnabled,
};

// A player's settings. Each is an atomic, so a command may change it beside a search.
class Settings {
public:
    int operator[](Setting setting) const {
        return values[static_cast<std::size_t>(setting)].load(std::memory_order_relaxed);
    }
    void set(Setting setting, int value) { values[static_cast<std::size_t>(setting)] = value; }

private:
    std::array<std::atomic<int>, static_cast<std::size_t>(Setting::NullEnabled) + 1> values{};
};

// The bytes that an entry counts as when megabytes are turned into entries. The entry counts shape
// the search, so these stay as they are although the real entries are smaller.
inline constexpr int transpositionEntryBytes = 24;
inline constexpr int evalCacheEntryBytes = 24;
inline constexpr int pawnHashEntryBytes = 32;

inline constexpr int bytesPerMegabyte = 1 << 20;

// Sizes are clamped to the range from 1 to 4095 megabytes.
int entriesForMegabytes(int megabytes, int entryBytes);

// The value of Setting::NullDepth for a reduction in plies. A negative one counts as 0.
int nullDepthForPlies(int plies);

// The search's part of the configuration file.
struct EngineSettings {
    std::string bookFile;
    bool showThinking = false;
    bool transpositionEnabled = false;
    bool useTiming = false;
    bool useBook = false;
    bool pvsEnabled = false;
    bool lazyEvaluation = false;
    bool aspirationEnabled = false;
    bool nullEnabled = false;
    int transpositionEntries = 1;
    int nullDepth = 0; // In plies.
    DisplayKind displayKind = DisplayKind::Legacy;
    int iterativeDeepeningStart = 0;
    int contempt = 0;
    int pawnTransEntries = 1;
    int evalCacheEntries = 1;
    int lazyWindow = 0;
    int aspirationWindow = 0;
    int extendedFutilityWindow = 0;
    int razorPoint = 0;
};

EngineSettings readEngineSettings(const SettingsStore& store);

struct ConfigurationDefault {
    std::string_view key;
    std::string_view value;
};

// Every key of the configuration file, with the value that the shipped torva.cfg gives it, in the
// file's order.
inline constexpr std::array<ConfigurationDefault, 24> configurationDefaults{{
    {"CONTROLLER", "winboard"}, {"DISPLAY", "crafty"}, {"SHOWTHINKING", "true"},
    {"TIME", "level 0 5 0"},    {"USETIMING", "true"}, {"PONDER", "false"},
    {"BOOK", "torva.book"},     {"USEBOOK", "true"},   {"LOGFILE", "games.pgn"},
    {"TRANSENABLED", "true"},   {"TRANSSIZE", "64"},   {"PTRANSSIZE", "2"},
    {"EVALCACHESIZE", "8"},     {"IDSTART", "1"},      {"CONTEMPT", "0"},
    {"PVSENABLED", "true"},     {"LAZYEVAL", "true"},  {"LAZYWINDOW", "3"},
    {"ASPIRATION", "true"},     {"ASPWINDOW", "50"},   {"NULLENABLED", "true"},
    {"NULLDEPTH", "2"},         {"EXTFUTILE", "500"},  {"RAZOR", "900"},
}};

// Gives each key that the store lacks its default, and names those keys in the file's order.
std::vector<std::string> addMissingDefaults(SettingsStore& store);

} // namespace torva
