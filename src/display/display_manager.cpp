#include "display/display_manager.h"

#include "display/crafty_display.h"
#include "display/legacy_display.h"
#include "display/uci_display.h"

namespace torva {

DisplayManager& getDisplayManager(DisplayKind kind) {
    static LegacyDisplayManager legacy;
    static CraftyDisplayManager crafty;
    static UCIDisplayManager uci;
    switch (kind) {
    case DisplayKind::Crafty: return crafty;
    case DisplayKind::Uci: return uci;
    case DisplayKind::Legacy: break;
    }
    return legacy;
}

} // namespace torva
