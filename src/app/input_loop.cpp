#include "app/engine.h"
#include "platform/console.h"
#include "protocol/exception.h"
#include "util/text.h"

#include <optional>
#include <utility>

namespace torva {
namespace {

// The lines of standard input. Each ends at an LF, a CR, or a CR LF pair, whose LF may come in a
// later read than its CR: the reader never waits for it, so a lone CR ends its line at once.
class InputLines {
public:
    // Nothing at the end of input. An overlong line is read to its end and then refused.
    std::optional<std::string> next();

private:
    bool afterCarriageReturn = false; // An LF that comes next closes the same line.
};

std::optional<std::string> InputLines::next() {
    if (!awaitStdin()) return std::nullopt;
    std::optional<char> byte = readStdinByte();
    if (std::exchange(afterCarriageReturn, false) && byte == '\n') {
        if (!awaitStdin()) return std::nullopt;
        byte = readStdinByte();
    }

    std::string line;
    while (byte && *byte != '\n' && *byte != '\r') {
        if (line.size() <= longestLine) line += *byte;
        byte = readStdinByte();
    }
    afterCarriageReturn = byte == '\r';
    if (!byte && line.empty()) return std::nullopt;
    if (line.size() > longestLine) throw Exception("ERROR: Input line too long");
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
    InputLines input;
    while (true) {
        try {
            const auto line = input.next();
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
    const bool engineCommand =
        line == "help" || line == "version" || line.starts_with("createbook");
    if (engineCommand) currentController->noteEngineCommand();

    if (line == "help") {
        printHelp();
    } else if (line == "version") {
        writeStdout(buildVersionText(querySystemInfo()) + "\n");
    } else if (line.starts_with("createbook")) {
        // The book is built on this thread, which could answer nothing else until it is done.
        if (currentController->isSearching()) {
            throw Exception("ERROR: Cannot create a book during a search");
        }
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
