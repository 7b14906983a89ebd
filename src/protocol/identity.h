#pragma once

#include <string>

namespace torva {

inline constexpr const char* engineName = "Torvahollen";
inline constexpr const char* engineVersion = "1.6t-Ferrovault XQ";
inline constexpr const char* engineShortVersion = "1.6";
inline constexpr const char* engineAuthor = "Quorrendale";

// The "v" is added here, so the version is passed without it: engineShortVersion gives a result
// ending in " v1.6".
inline std::string nameWithVersion(const char* version = engineVersion) {
    return std::string(engineName) + " v" + version;
}

} // namespace torva
