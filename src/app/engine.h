#pragma once

#include "app/controller_factory.h"
#include "platform/system_info.h"

#include <string>

namespace torva {

// The program: it starts up, and then hands the lines of standard input to a controller.
class Engine {
public:
    static Engine& instance();

    // Reads torva.cfg from the working directory and builds everything, or ends the process.
    void initialize();

    // Serves commands until "quit" or the end of input ends the process.
    [[noreturn]] void run();

    static void printHelp();
    static void createBook(const std::string& pgnPath, const std::string& bookPath, int plyLimit);
    static std::string buildVersionText(const SystemInfo& system);

private:
    void dispatch(const std::string& line);
    void switchToUci();

    // Made once, for the players of both controllers.
    SharedTables tables;
    const std::unique_ptr<Controller> winboard = makeController(ControllerKind::Winboard, tables);
    const std::unique_ptr<Controller> uci = makeController(ControllerKind::Uci, tables);
    Controller* currentController = nullptr;
};

} // namespace torva
