#include "search/settings.h"

#include "search/search_node.h"
#include "util/text.h"

#include <algorithm>

namespace torva {

int entriesForMegabytes(int megabytes, int entryBytes) {
    constexpr int largestTable = 4095;
    const std::int64_t size = std::clamp(megabytes, 1, largestTable);
    return static_cast<int>(size * bytesPerMegabyte / entryBytes);
}

int nullDepthForPlies(int plies) {
    return std::clamp(plies, 0, infiniteScore) * onePly;
}

std::vector<std::string> addMissingDefaults(SettingsStore& store) {
    std::vector<std::string> missing;
    for (const auto& [key, value] : configurationDefaults) {
        if (store.insert(key, value)) missing.emplace_back(key);
    }
    return missing;
}

EngineSettings readEngineSettings(const SettingsStore& store) {
    const auto flag = [&](const char* key) { return parseSwitch(store.getSetting(key)); };
    const auto number = [&](const char* key) { return parseDecimal(store.getSetting(key)); };
    const bool crafty = store.getSetting("DISPLAY") == "crafty";
    return {
        .bookFile = store.getSetting("BOOK"),
        .showThinking = flag("SHOWTHINKING"),
        .transpositionEnabled = flag("TRANSENABLED"),
        .useTiming = flag("USETIMING"),
        .useBook = flag("USEBOOK"),
        .pvsEnabled = flag("PVSENABLED"),
        .lazyEvaluation = flag("LAZYEVAL"),
        .aspirationEnabled = flag("ASPIRATION"),
        .nullEnabled = flag("NULLENABLED"),
        .transpositionEntries = entriesForMegabytes(number("TRANSSIZE"), transpositionEntryBytes),
        .nullDepth = number("NULLDEPTH"),
        .displayKind = crafty ? DisplayKind::Crafty : DisplayKind::Legacy,
        .iterativeDeepeningStart = number("IDSTART"),
        .contempt = number("CONTEMPT"),
        .pawnTransEntries = entriesForMegabytes(number("PTRANSSIZE"), pawnHashEntryBytes),
        .evalCacheEntries = entriesForMegabytes(number("EVALCACHESIZE"), evalCacheEntryBytes),
        .lazyWindow = number("LAZYWINDOW"),
        .aspirationWindow = number("ASPWINDOW"),
        .extendedFutilityWindow = number("EXTFUTILE"),
        .razorPoint = number("RAZOR"),
    };
}

} // namespace torva
