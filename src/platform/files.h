#pragma once

#include <string>
#include <string_view>

namespace torva {

// Gives the file the new contents whole or not at all: on false an existing file is as it was.
bool replaceFile(const std::string& path, std::string_view contents);

// Adds the text at the end of the file, which is created if it is missing.
bool appendToFile(const std::string& path, std::string_view text);

bool isSameFile(const std::string& first, const std::string& second);

} // namespace torva
