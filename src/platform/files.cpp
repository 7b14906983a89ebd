#include "platform/files.h"

#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace torva {
namespace {

namespace fs = std::filesystem;

enum class Durability { Cached, OnDisk };

bool writeAndClose(std::FILE* file, std::string_view bytes, Durability durability) {
    // Unbuffered, the bytes leave in one write, and two engines can share a log file.
    std::setvbuf(file, nullptr, _IONBF, 0);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         (durability == Durability::Cached || fsync(fileno(file)) == 0);
    return std::fclose(file) == 0 && written;
}

} // namespace

bool replaceFile(const std::string& path, std::string_view contents) {
    // Renaming onto a link or a device would replace the link or the device itself.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(path, error);
    if (error) return false;
    const fs::file_status old = fs::symlink_status(target, error);
    if (fs::exists(old) && !fs::is_regular_file(old)) return false;

    const std::string draft = target.string() + ".new" + std::to_string(getpid());
    std::FILE* file = std::fopen(draft.c_str(), "wbx");
    if (!file) return false;
    if (fs::exists(old)) fs::permissions(draft, old.permissions(), error);
    if (writeAndClose(file, contents, Durability::OnDisk)) {
        fs::rename(draft, target, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

bool appendToFile(const std::string& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "a");
    return file && writeAndClose(file, text, Durability::Cached);
}

bool isSameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    return fs::equivalent(first, second, error);
}

} // namespace torva
