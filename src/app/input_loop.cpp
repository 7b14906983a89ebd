#include "app/engine.h"
#include "platform/console.h"
#include "protocol/exception.h"
#include "util/text.h"

#include <optional>

namespace torva {
namespace {

// Nothing at the end of input. An overlong line is read to its end and then refused.
std::optional<std::string> readLine() {
    if (!awaitStdin()) return std::nullopt;

    std::string line;
    std::optional<char> byte;
    while ((byte = readStdinByte()) && *byte != '\n') {
        if (line.size() <= longestLine) line += *byte;
    }
    if (!byte && line.empty()) return std::nullopt;
    if (line.size() > longestLine) throw Exception("ERROR: Input line too long");

    if (line.ends_with('\r')) line.pop_back();
    return line.substr(0, line.find('\0'));
}

void handleCreateBook(std::string_view line) {
    enum Word { Keyword, PgnPath, BookPath, PlyLimit };
    const auto words = tokenize(line);
    if (words.size() <= PlyLimit) throw Exception("ERROR: Not enough parameters for createbook");
    // A word that is no number gives 0 plies, which the builder refuses.
    Engine::createBook(words[PgnPath], words[BookPath],
                       parseExactDecimal(words[PlyLimit]).value_or(0));
}

} // namespace

void Engine::run() {
    while (true) {
        try {
            const auto line = readLine();
            if (!line) Controller::handleQuit();
            dispatch(*line);
        } catch (const Exception& refusal) {
            writeStdout(std::string(refusal.what()) + "\n");
            currentController->showPrompt();
        }
    }
}

// Four commands belong to no protocol.
void Engine::dispatch(const std::string& line) {
    if (line == "help") {
        printHelp();
    } else if (line == "version") {
        writeStdout(buildVersionText(querySystemInfo()) + "\n");
    } else if (line.starts_with("createbook")) {
        handleCreateBook(line);
    } else {
        if (line == "uci") switchToUci();
        return currentController->processCommand(line);
    }
    currentController->showPrompt();
}

void Engine::switchToUci() {
    currentController->endSearch();
    currentController = uci.get();
    currentController->initialize(SettingsStore::instance());
}

} // namespace torva
