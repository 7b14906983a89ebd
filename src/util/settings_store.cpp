#include "util/settings_store.h"

#include "util/buffered_reader.h"
#include "util/text.h"

namespace torva {

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

bool SettingsStore::loadConfigFile(const std::string& path, FileProblem& problem) {
    BufferedReader reader;
    reader.open(path);
    while (reader.hasMoreInput()) {
        const std::string line = reader.readLine();
        if (line.empty() || line.starts_with('#')) continue;

        const auto pieces = tokenize(line, "=");
        if (pieces.size() < 2) return false;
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
