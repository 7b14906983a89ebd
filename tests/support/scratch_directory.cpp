/*
 * Reads whole files unchanged and gives each test a uniquely named directory, which is removed
 * with its contents by the destructor.
 */
#include "support/scratch_directory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace torva {

std::string readFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

ScratchDirectory::ScratchDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "torva-XXXXXX";
    // mkdtemp replaces the X's in name itself, so root can be set only afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    root = name;
}

ScratchDirectory::~ScratchDirectory() {
    // With an error code to fill, remove_all reports a failure there and does not throw it out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string ScratchDirectory::write(std::string_view name, std::string_view contents) const {
    std::ofstream(path(name), std::ios::binary) << contents;
    return path(name);
}

} // namespace torva
