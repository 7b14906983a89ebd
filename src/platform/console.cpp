#include "platform/console.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>

#include <poll.h>
#include <unistd.h>

// The compiler's own routine that writes out a profile being recorded. Only a build that records
// one has it (see cmake/CompilerOptions.cmake), and calls it at a normal exit, which _Exit is not.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" [[gnu::weak]] void __gcov_dump();

// The address sanitizer's search for memory that nothing points to any more, which it too makes
// only at a normal exit. Only that build has it. It ends the process with a failure if it finds
// any, so that a leak fails the tests that run the engine to its end.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" [[gnu::weak]] void __lsan_do_leak_check();

namespace torva {
namespace {

// What stands in the row of a terminal's cursor. Asking the terminal would eat the user's input.
enum class CursorRow { Empty, Prompt, Transient };

// No destructors: a search may still be reading the tables that they would free.
[[noreturn]] void endProcess(int exitCode) {
    if (__gcov_dump) __gcov_dump();
    if (__lsan_do_leak_check) __lsan_do_leak_check();
    std::_Exit(exitCode);
}

std::mutex outputLock;
CursorRow cursorRow = CursorRow::Empty; // Guarded by outputLock.

bool stdoutIsTerminal() {
    static const bool terminal = isatty(STDOUT_FILENO) != 0;
    return terminal;
}

void awaitReady(int descriptor, short event) {
    pollfd request{descriptor, event, 0};
    poll(&request, 1, -1);
}

void writeAll(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno == EPIPE || errno == EBADF) {
            endProcess(EXIT_SUCCESS);
        } else if (errno == EAGAIN) {
            awaitReady(STDOUT_FILENO, POLLOUT);
        } else if (errno != EINTR) {
            return;
        }
    }
}

// On a terminal, text always starts in an empty row, so that diagrams and tables line up.
void writeOnFreshRow(std::string_view text) {
    if (!stdoutIsTerminal() || text.empty()) return writeAll(text);

    std::string output;
    if (cursorRow == CursorRow::Transient) output = "\r\x1b[K";
    if (cursorRow == CursorRow::Prompt && !text.starts_with('\n')) output = "\n";
    writeAll(output.append(text));
    cursorRow = text.ends_with('\n') ? CursorRow::Empty : CursorRow::Prompt;
}

void noteEchoedNewline() {
    static const bool echoed = stdoutIsTerminal() && isatty(STDIN_FILENO) != 0;
    if (!echoed) return;
    const std::lock_guard lock(outputLock);
    cursorRow = CursorRow::Empty;
}

} // namespace

void writeStdout(std::string_view text) {
    const std::lock_guard lock(outputLock);
    writeOnFreshRow(text);
}

void showTransientRow(std::string_view row) {
    if (!stdoutIsTerminal()) return;
    const std::lock_guard lock(outputLock);
    writeOnFreshRow(row);
    cursorRow = CursorRow::Transient;
}

void exitWithMessage(std::string_view text, int exitCode) {
    const std::lock_guard lock(outputLock);
    writeOnFreshRow(text);
    endProcess(exitCode);
}

bool awaitStdin() {
    std::array<pollfd, 2> streams{{{STDIN_FILENO, POLLIN, 0}, {STDOUT_FILENO, 0, 0}}};
    while (poll(streams.data(), streams.size(), -1) < 0) {
        if (errno != EINTR) return true;
    }
    return streams[0].revents != 0;
}

std::optional<char> readStdinByte() {
    char byte = 0;
    ssize_t count = 0;
    while ((count = read(STDIN_FILENO, &byte, 1)) < 0) {
        if (errno != EAGAIN && errno != EINTR) return std::nullopt;
        awaitReady(STDIN_FILENO, POLLIN);
    }
    if (count == 0) return std::nullopt;
    if (byte == '\n') noteEchoedNewline();
    return byte;
}

} // namespace torva
