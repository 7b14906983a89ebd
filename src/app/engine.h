#pragma once

#include "platform/system_info.h"
#include "protocol/controller.h"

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
    static std::string buildVersionText(const SystemInfo& system);

private:
    void dispatch(const std::string& line);
    void switchToUci();

    Controller* currentController = nullptr;
};

} // namespace torva
