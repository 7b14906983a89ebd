#pragma once

#include "platform/files.h"

#include <map>
#include <string>
#include <string_view>

namespace torva {

// The KEY=VALUE lines of the configuration file, as text. Only the command thread uses it.
class SettingsStore {
public:
    static SettingsStore& instance();

    // False if the file cannot be read, or at its first line without both a name and a value. The
    // problem then says what was wrong, naming the file.
    bool loadConfigFile(const std::string& path, FileProblem& problem);

    // The value exactly as written, or "unknown".
    std::string getSetting(std::string_view name) const;

    // Adds the value unless the name has one; true if it did.
    bool insert(std::string_view name, std::string_view value);

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace torva
