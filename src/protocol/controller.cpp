#include "protocol/controller.h"

#include "platform/console.h"

#include <cstdlib>

namespace torva {

void Controller::handleQuit() {
    exitWithMessage("STATUS: Shutting Down...\n", EXIT_SUCCESS);
}

} // namespace torva
