#pragma once

// The bytes of a book file, as docs/book-format.md describes them.

#include "book/book_position.h"
#include "platform/files.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace torva {

std::string encodeBook(const BookMap& positions);

// Writes a book file a position at a time, without holding its bytes; the positions must come in
// ascending order of their keys. Until it is finished, an existing file is as it was.
class BookFileWriter {
public:
    explicit BookFileWriter(const std::string& path);

    void add(Key key, const BookPosition& position);

    // False if the book could not be written whole, and the problem then says why.
    bool finish();

    const FileProblem& problem() const { return file.problem(); }

private:
    void writePending();

    FileReplacement file;
    std::string pending;
};

// Nothing if the input is no book, or ends before the book does.
std::optional<BookMap> decodeBook(std::istream& input);

// How many bytes tell a book from any other file.
inline constexpr std::size_t bookMagicSize = 4;

bool beginsAsBook(std::string_view firstBytes);

} // namespace torva
