#include "protocol/controller.h"

#include "platform/console.h"
#include "util/text.h"

#include <cstdlib>

namespace torva {

void Controller::loadBook(const std::string& path) {
    if (FileProblem problem; !getPlayer().loadBook(path, problem)) {
        const std::string cause = problem && !problem.missing ? ": " + printable(problem.text) : "";
        writeStdout("PLAYER: Error loading book file" + cause + ". Opening Book Off.\n");
    }
}

void Controller::handleQuit() {
    exitWithMessage("STATUS: Shutting Down...\n", EXIT_SUCCESS);
}

} // namespace torva
