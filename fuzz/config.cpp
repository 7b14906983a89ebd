/*
 * Loads any bytes as a configuration file and checks that the settings read from it give usable
 * table sizes and a working clock.
 */
#include "harness.h"
#include "search/clock.h"
#include "search/settings.h"

void torva::fuzz(std::string_view input) {
    SettingsStore store;
    FileProblem problem;
    if (!store.loadConfigFile(fileHolding(input), problem)) return;

    const EngineSettings settings = readEngineSettings(store);
    require(settings[Setting::TranspositionEntries] > 0 &&
            settings[Setting::EvalCacheEntries] > 0 && settings[Setting::PawnTransEntries] > 0 &&
            settings[Setting::NullDepth] >= 0);

    Clock clock;
    // The result is ignored: even a time control that start-up would refuse must leave a clock
    // that can be stopped, allotted time and shown.
    clock.parseTimeControl(configuredText(store, Setting::TimeControl));
    clock.stop(1);
    require(allocateTime(clock, {}) >= 0 && !clock.format().empty());
}
