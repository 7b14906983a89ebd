#pragma once

#include "support/process.h"
#include "support/scratch_directory.h"

#include <string>

namespace torva {

inline const std::string engineCommand = "exec '" TORVA_ENGINE "'";

// For a run that a fault could hold up: it ends after a minute all the same.
inline const std::string boundedEngineCommand = "exec timeout 60 '" TORVA_ENGINE "'";

// The same, but root is held to the modes of the files as any user is. It keeps its other powers
// and its own files, and a file that may not be read is then one that it cannot read.
std::string modeBoundEngineCommand();

// A working directory with the default book and configuration. The lines of the overrides,
// KEY=VALUE and separated by blanks, take the place of the defaults.
class EngineDirectory : public ScratchDirectory {
public:
    explicit EngineDirectory(const std::string& overrides = "");
};

// Members are built after base classes, and the directory must be there before the process.
struct HasEngineDirectory {
    EngineDirectory directory;
};

// The running engine, in a directory of its own.
class EngineProcess : public HasEngineDirectory, public Process {
public:
    explicit EngineProcess(const std::string& overrides = "", Output kind = Output::Pipe)
        : HasEngineDirectory{EngineDirectory(overrides)},
          Process(engineCommand, directory.path(), kind) {}

    // Sends the lines, and gives all that is written until the engine has dealt with them.
    std::string ask(const std::string& lines);

protected:
    std::string syncCommand = "~";
    std::string syncReply = "Error (Unknown Command): ~\n";
};

// Both are past their greeting, and quiet and bookless unless the overrides say otherwise.

class UciEngine : public EngineProcess {
public:
    explicit UciEngine(const std::string& overrides = "");

    // What follows "bestmove" in the answer to the lines.
    std::string bestMove(const std::string& lines);
};

class XboardEngine : public EngineProcess {
public:
    explicit XboardEngine(const std::string& overrides = "");

    // The engine's next move, in SAN.
    std::string awaitMove();
};

} // namespace torva
