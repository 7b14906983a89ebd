/*
 * Hands out a text file line by line from a fixed buffer. open resets the state, readLine takes
 * text off the front of unread and calls refill when that runs dry, and refill reads a short block
 * as the end of the file. Faults are kept for problem(), to be asked once hasMoreInput turns
 * false.
 */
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
        const std::size_t lineEnd = unread.find_first_of("\r\n");
        line += unread.substr(0, lineEnd);
        if (line.size() > longestLine) {
            fault = {fileName + " has a line longer than " + toString(longestLine) + " bytes"};
            // Emptying unread and setting ended makes hasMoreInput false, so a caller's loop stops
            // here.
            unread = {};
            ended = true;
            return {};
        }
        if (lineEnd != std::string_view::npos) {
            const bool carriageReturn = unread[lineEnd] == '\r';
            unread.remove_prefix(lineEnd + 1);
            // The LF of a CR LF may come with the next refill.
            if (carriageReturn && unread.empty() && !ended) refill();
            if (carriageReturn && unread.starts_with('\n')) unread.remove_prefix(1);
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
    // Without a Ctrl-Z, find gives npos and the whole block stays. With one, the view is cut below
    // bufferSize, so the next line ends the reading.
    unread = unread.substr(0, unread.find(controlZ));
    ended = unread.size() < bufferSize;
    if (!fault) fault = file->problem();
}

} // namespace torva
