#include "util/buffered_reader.h"

namespace torva {

bool BufferedReader::open(const std::string& path) {
    file = std::ifstream(path, std::ios::binary);
    unread = {};
    ended = !file.is_open();
    return file.is_open();
}

std::string BufferedReader::readLine() {
    std::string line;
    while (hasMoreInput()) {
        const std::size_t lineEnd = unread.find('\n');
        line += unread.substr(0, lineEnd);
        if (lineEnd != std::string_view::npos) {
            unread.remove_prefix(lineEnd + 1);
            if (line.ends_with('\r')) line.pop_back();
            break;
        }
        unread = {};
        if (!ended) refill();
    }
    return line;
}

void BufferedReader::refill() {
    constexpr char controlZ = 26;
    file.read(buffer.data(), bufferSize);
    unread = std::string_view(buffer.data(), static_cast<std::size_t>(file.gcount()));
    unread = unread.substr(0, unread.find(controlZ));
    ended = unread.size() < bufferSize;
}

} // namespace torva
