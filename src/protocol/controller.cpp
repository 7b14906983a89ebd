#include "protocol/controller.h"

#include "platform/console.h"
#include "platform/files.h"
#include "util/text.h"

#include <cstdlib>

namespace torva {

FileProblem Controller::loadBook(const std::string& path) {
    // Named from the root, since the folder that the engine runs in is often a GUI's choice.
    FileProblem problem;
    if (!getPlayer().loadBook(absolutePath(path), problem)) reportBookProblem(problem);
    return problem;
}

void Controller::reportBookProblem(const FileProblem& problem) {
    writeStdout("PLAYER: Error: " + printable(problem.text) + "\n" +
                "PLAYER: Error loading book file. Opening Book Off.\n");
}

void Controller::handleQuit() {
    exitWithMessage("STATUS: Shutting Down...\n", EXIT_SUCCESS);
}

} // namespace torva
