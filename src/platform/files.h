#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace torva {

// What went wrong with a file, in words that name it; empty if nothing did. A file that is not
// there is told apart, since some callers have words of their own for that.
struct FileProblem {
    std::string text;
    bool missing = false;

    explicit operator bool() const { return !text.empty(); }
};

// What was being done with a file when the system refused, which the words of the refusal follow.
// A file that is created, or put in place, is refused by its folder.
enum class FileUse { Reading, Writing, Creating };

// Why the system refused the file, for its error number. Where the system's words would mislead
// xboard, the engine has words of its own: xboard takes an engine that says "No such file" or
// "Permission denied" for one that failed to start, and an error that holds "llegal" or "time"
// for a refused move, or for an engine that has no "time" command.
std::string describeFileError(int error, FileUse use);

// An open file's descriptor, closed when it goes out of scope; -1 for none.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    // The descriptor held before is closed with the other.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~Descriptor();

    int get() const { return descriptor; }

private:
    int descriptor;
};

// A regular file, open for reading. Opening never waits: a named pipe, a device or a directory is
// refused at once, where reading it could block or never end.
class InputFile {
public:
    explicit InputFile(const std::string& path);

    bool isOpen() const { return file.get() >= 0; }

    // Fills the buffer as far as the file goes, and gives the number of bytes: 0 at the end of the
    // file, and once there is a problem.
    std::size_t read(std::span<char> buffer);

    // Goes back to the start of the file, to read it again. False once there is a problem.
    bool rewind();

    const FileProblem& problem() const { return fault; }

private:
    std::string path;
    FileProblem fault;
    Descriptor file;
};

// New contents for a file, written in parts to a draft beside it. Only a commit puts the draft in
// the file's place, so a reader finds the old contents whole or the new whole, and a replacement
// that ends without one leaves the file as it was and no draft behind. Nor does a signal that ends
// the engine meanwhile, if the main thread made the replacement.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    // Each is false once there is a problem, which then says why.
    bool write(std::string_view bytes);
    bool commit();

    const FileProblem& problem() const { return fault; }

private:
    std::string path;
    std::string target; // The file behind any links.
    std::string draft;
    FileProblem fault;
    Descriptor file{-1};
    bool committed = false;
};

// Gives the file the new contents whole or not at all: on false an existing file is as it was, and
// the problem says why.
bool replaceFile(const std::string& path, std::string_view contents, FileProblem& problem);

// Adds the text at the end of a regular file, which is created if it is missing; the null device
// takes it and keeps nothing. On false, as on a full disk, the file is cut back to the length that
// it had, and the problem says why.
bool appendToFile(const std::string& path, std::string_view text, FileProblem& problem);

// The path from the root, for a message that has to say which folder was meant; the path as it is
// if there is no telling.
std::string absolutePath(const std::string& path);

bool isSameFile(const std::string& first, const std::string& second);

} // namespace torva
