#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

namespace torva {

// A shell command, run in a directory and talked to through its standard streams. A wait for
// something that never comes ends in an exception that shows the output so far.
class Process {
public:
    enum class Output { Pipe, Terminal };

    Process(const std::string& command, const std::string& directory, Output kind = Output::Pipe);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void write(std::string_view bytes);
    void send(const std::string& lines) { write(lines + "\n"); }
    void sendSignal(int signal) const;
    void closeInput();
    void closeOutput();

    // The unread output, up to and including the text.
    std::string readThrough(std::string_view text);

    // Skips to the text, and gives the rest of its line.
    std::string readAfter(std::string_view text);

    std::string readToEnd();

    // The exit code, or the negative number of the signal that ended the process.
    int wait();

    // A figure of the kernel's process status, such as "Threads" or "VmRSS" (in kilobytes).
    int status(const std::string& field) const;

private:
    bool receive();

    pid_t pid = 0;
    int input = -1;
    int output = -1;
    std::string unread;
};

struct CommandResult {
    int exitCode;
    std::string output; // Both streams.
};

// Runs to the end, with Debian's folder for games on the search path.
CommandResult runCommand(const std::string& command, const std::string& directory);

} // namespace torva
