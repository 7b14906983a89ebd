#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace torva {

struct WindowsVersion {
    unsigned majorVersion = 0;
    unsigned minorVersion = 0;
};

struct SystemInfo {
    std::optional<WindowsVersion> windowsVersion; // Absent on every other system.
    std::string systemName;                       // Name and release, such as "Linux 6.1.0".
    bool hasMmx = false;
    bool hasSse2 = false;
    std::uint64_t totalMemory = 0; // Bytes.
    std::uint64_t availableMemory = 0;
};

SystemInfo querySystemInfo();

} // namespace torva
