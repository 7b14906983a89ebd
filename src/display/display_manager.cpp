/*
 * Gives out the display for a chosen style and prints the messages that the styles share. Each
 * style has a single object, made on the first call and kept until the program ends, so callers
 * share it and may hold the reference.
 */
#include "display/display_manager.h"

#include "display/crafty_display.h"
#include "display/legacy_display.h"
#include "display/uci_display.h"
#include "platform/console.h"
#include "util/text.h"

namespace torva {

DisplayManager& getDisplayManager(DisplayKind kind) {
    static LegacyDisplayManager legacy;
    static CraftyDisplayManager crafty;
    static UCIDisplayManager uci;
    switch (kind) {
    case DisplayKind::Crafty: return crafty;
    case DisplayKind::Uci: return uci;
    // Leaves the switch for the return below, which also serves a value outside the enumeration.
    case DisplayKind::Legacy: break;
    }
    return legacy;
}

void DisplayManager::printAllocation(double milliseconds) {
    writeStdout("\nSTATUS: ALLOCATED: " +
                (milliseconds < 0 ? "Infinite" : toString(milliseconds) + " MS") + "\n");
}

void DisplayManager::printFailedRootInsertion(int storedDepth, int depth) {
    writeStdout("Failed Root Insertion: SDepth: " + toString(storedDepth) +
                " NDepth: " + toString(depth) + "\n");
}

} // namespace torva
