/*
 * Fills a map of names and values from a file and answers lookups from it. loadConfigFile pulls
 * lines through a BufferedReader and stops at the first bad one, which badLine describes. The
 * values sit in the one store that instance() gives out.
 */
#include "util/settings_store.h"

#include "util/buffered_reader.h"
#include "util/text.h"

namespace torva {

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

namespace {

// Why a line that is neither empty nor a comment gives no name and value.
std::string badLine(std::string_view line, int number, const std::string& path) {
    const std::string where = "line " + toString(number) + " of " + path;
    const std::size_t sign = line.find('=');
    // A line such as "=5" has no name, so it is reported like one without any sign.
    if (sign == std::string_view::npos || sign == 0) return where + " is not KEY=VALUE";
    return where + " gives " + std::string(line.substr(0, sign)) + " no value";
}

} // namespace

bool SettingsStore::loadConfigFile(const std::string& path, FileProblem& problem) {
    BufferedReader reader;
    // The result needs no test: after a failed open hasMoreInput is false, the loop is skipped and
    // reader.problem() gives the reason below.
    reader.open(path);
    for (int number = 1; reader.hasMoreInput(); ++number) {
        const std::string line = reader.readLine();
        if (line.empty() || line.starts_with('#')) continue;

        // A value of blanks alone is none: no setting reads one.
        const auto pieces = tokenize(line, "=");
        if (pieces.size() < 2 || pieces[1].find_first_not_of(" \t") == std::string::npos) {
            problem = {badLine(line, number, path)};
            // Values from the lines before this one stay in the map.
            return false;
        }
        // A later line for the same name replaces the earlier value, whereas insert keeps it.
        values[pieces[0]] = pieces[1];
    }
    problem = reader.problem();
    return !problem;
}

std::string SettingsStore::getSetting(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? "unknown" : found->second;
}

bool SettingsStore::insert(std::string_view name, std::string_view value) {
    return values.emplace(name, value).second;
}

} // namespace torva
