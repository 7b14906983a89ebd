#include "harness.h"
#include "search/clock.h"
#include "search/settings.h"

void torva::fuzz(std::string_view input) {
    SettingsStore store;
    FileProblem problem;
    if (!store.loadConfigFile(fileHolding(input), problem)) return;

    const EngineSettings settings = readEngineSettings(store);
    require(settings.transpositionEntries > 0 && settings.evalCacheEntries > 0 &&
            settings.pawnTransEntries > 0 && nullDepthForPlies(settings.nullDepth) >= 0);

    Clock clock;
    clock.parseTimeControl(store.getSetting("TIME"));
    clock.stop(1);
    require(allocateTime(clock, {}) >= 0 && !clock.format().empty());
}
