#pragma once

#include "platform/files.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace torva {

// Reads a text file line by line. Lines end in LF, CR LF or CR, and a Ctrl-Z ends the file.
class BufferedReader {
public:
    // False if the file cannot be opened, or is no regular file.
    bool open(const std::string& path);

    bool hasMoreInput() const { return !ended || !unread.empty(); }

    // The next line, without its line end. One longer than longestLine is a problem, and ends the
    // reading.
    std::string readLine();

    // Why the file could not be opened or read to its end; empty if it could.
    const FileProblem& problem() const { return fault; }

private:
    static constexpr std::size_t bufferSize = 16384;

    void refill();

    std::string fileName;
    std::optional<InputFile> file;
    FileProblem fault;
    std::array<char, bufferSize> buffer{};
    std::string_view unread;
    bool ended = true;
};

} // namespace torva
