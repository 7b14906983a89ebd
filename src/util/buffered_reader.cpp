#include "util/buffered_reader.h"

#include "util/text.h"

namespace torva {

bool BufferedReader::open(const std::string& path) {
    fileName = path;
    file.emplace(path);
    fault = file->problem();
    unread = {};
    ended = !file->isOpen();
    return file->isOpen();
}

std::string BufferedReader::readLine() {
    std::string line;
    while (hasMoreInput()) {
        const std::size_t lineEnd = unread.find('\n');
        line += unread.substr(0, lineEnd);
        if (line.size() > longestLine) {
            fault = {fileName + " has a line longer than " + toString(longestLine) + " bytes"};
            unread = {};
            ended = true;
            return {};
        }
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
    unread = std::string_view(buffer.data(), file->read(buffer));
    unread = unread.substr(0, unread.find(controlZ));
    ended = unread.size() < bufferSize;
    if (!fault) fault = file->problem();
}

} // namespace torva
