#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace torva {

std::string readFile(const std::filesystem::path& path);

// A temporary directory that goes away with all its files.
class ScratchDirectory {
public:
    ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    std::string path(std::string_view name = "") const { return root / name; }
    std::string read(std::string_view name) const { return readFile(path(name)); }

    // Gives the file's path.
    std::string write(std::string_view name, std::string_view contents) const;

private:
    std::filesystem::path root;
};

} // namespace torva
