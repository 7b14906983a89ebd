#pragma once

#include <array>
#include <fstream>
#include <string>
#include <string_view>

namespace torva {

// Reads a text file line by line. Lines end in LF or CR LF, and a Ctrl-Z ends the file.
class BufferedReader {
public:
    bool open(const std::string& path);

    bool hasMoreInput() const { return !ended || !unread.empty(); }

    // The next line, of any length, without its line end.
    std::string readLine();

    // True if the file could not be opened, or reading it broke off.
    bool failed() const { return !file.is_open() || file.bad(); }

private:
    static constexpr std::size_t bufferSize = 16384;

    void refill();

    std::ifstream file;
    std::array<char, bufferSize> buffer{};
    std::string_view unread;
    bool ended = true;
};

} // namespace torva
