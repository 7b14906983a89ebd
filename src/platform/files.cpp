#include "platform/files.h"

#include "platform/signals.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torva {
namespace {

namespace fs = std::filesystem;

FileProblem notRegular(const std::string& path, mode_t mode) {
    const char* kind = S_ISDIR(mode)                    ? "a directory"
                       : S_ISFIFO(mode)                 ? "a named pipe"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "a socket";
    return {path + " is " + kind + ", not a regular file"};
}

// The path leads to the link, which leads nowhere.
FileProblem linkToNothing(const std::string& path, const fs::path& link) {
    std::error_code ignored;
    return {path + " is a link to " + fs::read_symlink(link, ignored).string() +
                ", which does not exist",
            true};
}

// What the last system call reported. A link to nothing says so, since the link itself is there.
FileProblem cannot(const char* action, const std::string& path, FileUse use) {
    const int error = errno;
    std::error_code ignored;
    if (error == ENOENT && fs::is_symlink(path, ignored)) return linkToNothing(path, path);
    return {std::string("cannot ") + action + " " + path + ": " + describeFileError(error, use),
            error == ENOENT};
}

// Opening without waiting keeps a pipe without a writer, or a terminal, from holding the engine up;
// what was opened is then checked, and only a regular file is kept. The name is checked before as
// well: a pipe without a reader refuses a writer with a baffling error.
Descriptor openRegularFile(const std::string& path, int flags, FileProblem& problem) {
    struct stat facts {};
    const bool exists = stat(path.c_str(), &facts) == 0;
    if (exists && !S_ISREG(facts.st_mode)) {
        problem = notRegular(path, facts.st_mode);
        return Descriptor(-1);
    }
    const FileUse use = (flags & O_CREAT) == 0 ? FileUse::Reading
                        : exists               ? FileUse::Writing
                                               : FileUse::Creating;
    Descriptor file(open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (file.get() < 0 || fstat(file.get(), &facts) != 0) {
        problem = cannot("open", path, use);
    } else if (!S_ISREG(facts.st_mode)) {
        problem = notRegular(path, facts.st_mode);
    } else {
        fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
        return file;
    }
    return Descriptor(-1);
}

// What is written to it is gone, so it serves as a file that keeps nothing.
bool isNullDevice(const std::string& path) {
    struct stat facts {};
    struct stat null {};
    return stat(path.c_str(), &facts) == 0 && S_ISCHR(facts.st_mode) &&
           stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) && facts.st_rdev == null.st_rdev;
}

// False, with errno set, if not every byte was written.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        if (written < 0 && errno != EINTR) return false;
    }
    return true;
}

} // namespace

std::string describeFileError(int error, FileUse use) {
    switch (error) {
    case ENOENT: return use == FileUse::Creating ? "its folder does not exist" : "does not exist";
    case EACCES:
        switch (use) {
        case FileUse::Reading: return "may not be read";
        case FileUse::Writing: return "may not be written";
        case FileUse::Creating: break;
        }
        return "its folder may not be written";
    case ESPIPE: return "does not allow seeking";
    case ETIMEDOUT: return "its server did not answer";
    default: return std::generic_category().message(error);
    }
}

Descriptor::~Descriptor() {
    if (descriptor >= 0) close(descriptor);
}

InputFile::InputFile(const std::string& path)
    : path(path), file(openRegularFile(path, O_RDONLY, fault)) {}

std::size_t InputFile::read(std::span<char> buffer) {
    std::size_t filled = 0;
    while (isOpen() && !fault && filled < buffer.size()) {
        const ssize_t count = ::read(file.get(), buffer.data() + filled, buffer.size() - filled);
        if (count == 0) break;
        if (count > 0) filled += static_cast<std::size_t>(count);
        if (count < 0 && errno != EINTR) fault = cannot("read", path, FileUse::Reading);
    }
    return fault ? 0 : filled;
}

bool InputFile::rewind() {
    if (isOpen() && !fault && lseek(file.get(), 0, SEEK_SET) != 0)
        fault = cannot("read", path, FileUse::Reading);
    return isOpen() && !fault;
}

FileReplacement::FileReplacement(const std::string& path) : path(path) {
    // Renaming onto a link or a device would replace the link or the device itself.
    std::error_code error;
    target = fs::weakly_canonical(path, error).string();
    if (error) {
        fault = {"cannot write " + path + ": " +
                 describeFileError(error.value(), FileUse::Writing)};
        return;
    }
    // With every link that leads somewhere followed, a link that is left leads nowhere.
    struct stat facts {};
    const bool exists = lstat(target.c_str(), &facts) == 0;
    if (exists && S_ISLNK(facts.st_mode)) {
        fault = linkToNothing(path, target);
        return;
    }
    if (exists && !S_ISREG(facts.st_mode)) {
        fault = notRegular(path, facts.st_mode);
        return;
    }

    draft = target + ".new" + std::to_string(getpid());
    // Held, so that no signal can end the engine between making the draft and marking it.
    const EndingSignalsHeld held;
    file = Descriptor(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        fault = cannot("create", path, FileUse::Creating);
        draft.clear();
        return;
    }
    markForRemovalOnEnding(draft.c_str());
    if (exists) fchmod(file.get(), facts.st_mode & 07777);
}

// Unmarked last, so that a signal on the way removes the draft or finds it gone.
FileReplacement::~FileReplacement() {
    if (committed || draft.empty()) return;
    std::error_code ignored;
    fs::remove(draft, ignored);
    unmarkForRemovalOnEnding(draft.c_str());
}

bool FileReplacement::write(std::string_view bytes) {
    if (fault) return false;
    if (!writeAll(file.get(), bytes)) fault = cannot("write", path, FileUse::Writing);
    return !fault;
}

bool FileReplacement::commit() {
    if (fault) return false;
    // Synced first: a full disk may show only when the cached bytes go out.
    if (fsync(file.get()) != 0) {
        fault = cannot("write", path, FileUse::Writing);
    } else if (std::rename(draft.c_str(), target.c_str()) != 0) {
        fault = cannot("replace", path, FileUse::Creating);
    } else {
        committed = true;
        unmarkForRemovalOnEnding(draft.c_str());
    }
    return committed;
}

bool replaceFile(const std::string& path, std::string_view contents, FileProblem& problem) {
    FileReplacement replacement(path);
    const bool replaced = replacement.write(contents) && replacement.commit();
    problem = replacement.problem();
    return replaced;
}

bool appendToFile(const std::string& path, std::string_view text, FileProblem& problem) {
    if (isNullDevice(path)) return true;
    const Descriptor file = openRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, problem);
    if (file.get() < 0) return false;

    // Locked, so that another engine with the same log cannot add its game in front of a cut.
    struct stat facts {};
    if (flock(file.get(), LOCK_EX) != 0 || fstat(file.get(), &facts) != 0) {
        problem = cannot("write", path, FileUse::Writing);
        return false;
    }
    // Synced, since a full disk may show only when the cached bytes go out.
    if (writeAll(file.get(), text) && fsync(file.get()) == 0) return true;

    problem = cannot("write", path, FileUse::Writing);
    if (ftruncate(file.get(), facts.st_size) != 0) problem.text += ", and a part of the text stays";
    return false;
}

std::string absolutePath(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute.string();
}

bool isSameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    return fs::equivalent(first, second, error);
}

} // namespace torva
