#include "app/controller_factory.h"

#include "uci/uci_controller.h"
#include "xboard/winboard_controller.h"

namespace torva {

Controller& getController(ControllerKind kind) {
    if (kind == ControllerKind::Uci) {
        static UCIController uci;
        return uci;
    }
    static WinboardController winboard;
    return winboard;
}

} // namespace torva
