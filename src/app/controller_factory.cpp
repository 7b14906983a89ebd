/*
 * Makes the controller for the protocol asked for, on the caller's tables; any kind but Uci gets
 * the Winboard one.
 */
#include "app/controller_factory.h"

#include "uci/uci_controller.h"
#include "xboard/winboard_controller.h"

namespace torva {

std::unique_ptr<Controller> makeController(ControllerKind kind, SharedTables& tables) {
    if (kind == ControllerKind::Uci) return std::make_unique<UCIController>(tables);
    return std::make_unique<WinboardController>(tables);
}

} // namespace torva
