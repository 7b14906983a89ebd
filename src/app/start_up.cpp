#include "app/engine.h"
#include "platform/console.h"
#include "platform/files.h"
#include "protocol/identity.h"
#include "search/clock.h"
#include "search/settings.h"
#include "util/text.h"

#include <cstdlib>

namespace torva {
namespace {

constexpr const char* configFile = "torva.cfg";

[[noreturn]] void abortStartUp(const std::string& reason) {
    exitWithMessage("ENGINE: Error: " + reason + ": ABORTING\n", EXIT_FAILURE);
}

// The line before says what is wrong, since the last one is the same for every fault.
[[noreturn]] void refuseConfiguration(const std::string& fault) {
    writeStdout("ENGINE: Error: " + printable(fault) + "\n");
    abortStartUp("Invalid Configuration File");
}

// What is wrong with a TIME, after the line and the file.
std::string describe(TimeControlFault fault) {
    switch (fault) {
    case TimeControlFault::NegativeFigure: return "has a negative figure";
    case TimeControlFault::NotANumber: return "has a figure that is not a number";
    case TimeControlFault::MissingFigure: break;
    }
    return "is missing a figure";
}

void reportTable(const std::string& name, const EngineSettings& settings, Setting size) {
    const int entries = settings[size];
    const double megabytes =
        static_cast<double>(entries) * declarationOf(size).entryBytes / bytesPerMegabyte;
    writeStdout("*** " + name + ": (Entries: " + toString(entries) +
                ") (Size: " + toString(megabytes) + "MB)\n");
}

void reportStartUp(const EngineSettings& settings, const OpeningBook& book) {
    reportTable("Depth-Replace Transposition Table", settings, Setting::TranspositionEntries);
    reportTable("Full Evaluation Cache", settings, Setting::EvalCacheEntries);
    reportTable("Pawn Evaluation Cache", settings, Setting::PawnTransEntries);
    writeStdout("*** Opening Book Positions: " + toString(book.size()) + "\n\n");
    writeStdout("*** Enter command \"help\" for instructions on usage\n");
    writeStdout("*** Usage under XBoard/WinBoard is highly recommended\n\n");
}

} // namespace

Engine& Engine::instance() {
    static Engine engine;
    return engine;
}

void Engine::initialize() {
    writeStdout("<" + std::string(engineName) + " Chess Engine by " + engineAuthor + ">\n\n");
    writeStdout("*** Initializing Engine\n");

    SettingsStore& store = SettingsStore::instance();
    // Named from the root: an engine started by a GUI may be in another folder than one thinks.
    const std::string configPath = absolutePath(configFile);
    if (FileProblem problem; !store.loadConfigFile(configPath, problem)) {
        refuseConfiguration(problem.text);
    }
    if (const auto missing = addMissingDefaults(store); !missing.empty()) {
        writeStdout("ENGINE: Warning: Configuration File Lacks " + join(missing, ", ") +
                    ": Using Their Defaults\n");
    }
    if (const auto unreadable = findUnreadableNumber(store)) {
        refuseConfiguration(std::string(declarationOf(*unreadable).key) + "=" +
                            configuredText(store, *unreadable) + " in " + configPath +
                            " is not a number");
    }
    // The clocks could not be set, and would stand at nothing.
    const std::string control = configuredText(store, Setting::TimeControl);
    if (const auto fault = findTimeControlFault(control)) {
        refuseConfiguration("TIME=" + control + " in " + configPath + " " + describe(*fault));
    }
    initEngineTables();

    const EngineSettings settings = readEngineSettings(store);
    if (!tables.allocate(settings)) abortStartUp("Not Enough Memory for the Hash Tables");
    for (Controller* controller : {winboard.get(), uci.get()}) {
        controller->getPlayer().configure(settings);
    }
    // Both players read the same file, so they share one copy of its book.
    const FileProblem bookProblem = winboard->loadBook(settings.bookFile);
    uci->getPlayer().shareBook(winboard->getPlayer());
    // Told once for each player, as a BookFile that fails is told for its own.
    if (bookProblem) Controller::reportBookProblem(bookProblem);

    const bool useUci = configuredText(store, Setting::Controller) == "uci";
    currentController = useUci ? uci.get() : winboard.get();
    reportStartUp(settings, currentController->getPlayer().book());
    currentController->initialize(store);
}

} // namespace torva
