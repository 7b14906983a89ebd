/*
 * Runs a shell command as a child process, with a pipe to its input and a pipe or pseudo-terminal
 * from its output. What the child writes goes through receive() into one buffer, from which the
 * read methods cut what they return. Reads and writes wait in poll() under one time limit, while
 * wait() blocks until the child has ended.
 */
#include "support/process.h"

#include "support/scratch_directory.h"
#include "util/text.h"

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torva {
namespace {

// Only a hang takes this long, even under a sanitizer on a busy machine.
constexpr int patienceMilliseconds = 240'000;

struct Channel {
    int reader = -1;
    int writer = -1;
};

Channel openChannel(Process::Output kind) {
    std::array<int, 2> ends{};
    // openpty gives the master first and the slave second, which matches the read and write ends
    // of pipe.
    const int failure = kind == Process::Output::Pipe
                            ? pipe(ends.data())
                            : openpty(ends.data(), &ends[1], nullptr, nullptr, nullptr);
    if (failure) throw std::runtime_error("cannot open a pipe or a terminal");
    // A child that inherited the writer of its own input would never see that input end. The
    // copies that dup2 makes do not carry this flag, so the standard streams outlast exec.
    for (const int end : ends) fcntl(end, F_SETFD, FD_CLOEXEC);
    return {ends[0], ends[1]};
}

void closeOnce(int& descriptor) {
    // Leaves -1 behind, so the destructor can follow an explicit close without closing a number
    // that is in use again.
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

} // namespace

Process::Process(const std::string& command, const std::string& directory, Output kind) {
    const Channel toChild = openChannel(Output::Pipe);
    const Channel fromChild = openChannel(kind);
    pid = fork();
    if (pid == 0) {
        dup2(toChild.reader, STDIN_FILENO);
        dup2(fromChild.writer, STDOUT_FILENO);
        // An ignored signal stays ignored across exec, so whatever the parent ignores is put back
        // to its default.
        for (const int signal : {SIGHUP, SIGINT, SIGTERM, SIGPIPE, SIGXFSZ}) {
            std::signal(signal, SIG_DFL);
        }
        if (chdir(directory.c_str()) == 0) execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        // _exit runs none of the exit handlers, and flushes none of the buffers, that fork copied
        // from the parent.
        _exit(127);
    }
    close(toChild.reader);
    // While the parent held this end too, the output would never come to its end.
    close(fromChild.writer);
    input = toChild.writer;
    output = fromChild.reader;
    if (pid < 0) throw std::runtime_error("cannot start " + command);
    // A blocking write to a full pipe would hold the parent inside write(), where it could not
    // take the child's output.
    fcntl(input, F_SETFL, O_NONBLOCK);
}

Process::~Process() {
    if (pid > 0) {
        sendSignal(SIGKILL);
        wait();
    }
    closeInput();
    closeOutput();
}

// Keeps reading meanwhile: the other side may be unable to go on until its output is taken.
void Process::write(std::string_view bytes) {
    while (!bytes.empty()) {
        std::array<pollfd, 2> streams{{{input, POLLOUT, 0}, {output, POLLIN, 0}}};
        const bool alive = poll(streams.data(), streams.size(), patienceMilliseconds) > 0 &&
                           (streams[1].revents == 0 || receive());
        if (!alive) throw std::runtime_error("input is not taken, after:\n" + unread);
        // After a wake for output alone the pipe may still be full. The call then gives -1, and
        // the loop tries the same bytes again.
        const ssize_t written = ::write(input, bytes.data(), bytes.size());
        if (written > 0) bytes.remove_prefix(written);
    }
}

void Process::sendSignal(int signal) const {
    kill(pid, signal);
}

void Process::closeInput() {
    closeOnce(input);
}

void Process::closeOutput() {
    closeOnce(output);
}

// False at the end of the output.
bool Process::receive() {
    pollfd request{output, POLLIN, 0};
    if (poll(&request, 1, patienceMilliseconds) <= 0) {
        throw std::runtime_error("no more output after:\n" + unread);
    }
    std::array<char, 4096> buffer;
    const ssize_t count = read(output, buffer.data(), buffer.size());
    if (count > 0) unread.append(buffer.data(), count);
    // On Linux, a terminal whose other side is closed gives -1 where a pipe gives 0; both count as
    // the end.
    return count > 0;
}

std::string Process::readThrough(std::string_view text) {
    std::size_t searched = 0;
    std::size_t found = 0;
    while ((found = unread.find(text, searched)) == std::string::npos) {
        // A match may be cut off by the end of the buffer, so its last characters are searched
        // again: with 100 unread and a text of 8, from 92 on.
        searched = unread.size() - std::min(unread.size(), text.size());
        if (!receive()) throw std::runtime_error("no '" + std::string(text) + "' in:\n" + unread);
    }
    std::string passed = unread.substr(0, found + text.size());
    unread.erase(0, passed.size());
    return passed;
}

std::string Process::readAfter(std::string_view text) {
    readThrough(text);
    const std::string line = readThrough("\n");
    // On a line of nothing but blanks, npos + 1 wraps to 0 and the result is empty.
    return line.substr(0, line.find_last_not_of(" \r\n") + 1);
}

std::string Process::readToEnd() {
    while (receive()) continue;
    return std::exchange(unread, {});
}

int Process::wait() {
    int outcome = 0;
    // With pid at 0, the destructor does not kill a process that has already been reaped.
    waitpid(std::exchange(pid, 0), &outcome, 0);
    return WIFEXITED(outcome) ? WEXITSTATUS(outcome) : -WTERMSIG(outcome);
}

int Process::status(const std::string& field) const {
    const std::string text = readFile("/proc/" + toString(pid) + "/status");
    return parseDecimal(text.substr(text.find(field + ":")).substr(field.size() + 1));
}

CommandResult runCommand(const std::string& command, const std::string& directory) {
    Process process("exec 2>&1; PATH=$PATH:/usr/games; " + command, directory);
    process.closeInput();
    // Read before the wait, since a child that faces a full pipe could not exit.
    std::string output = process.readToEnd();
    return {process.wait(), std::move(output)};
}

} // namespace torva
