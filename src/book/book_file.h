#pragma once

// The bytes of a book file, as docs/book-format.md describes them.

#include "book/book_position.h"
#include "platform/files.h"

#include <functional>
#include <istream>
#include <optional>
#include <span>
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

// Fills the buffer as far as the bytes go, and gives the number of bytes: 0 at their end.
using ByteSource = std::function<std::size_t(std::span<char> buffer)>;

// A position as the file gives it, before its moves.
struct BookRecord {
    Key key = 0;
    std::int32_t moveCount = 0; // 0 too where a damaged file gives a count below 0.
    std::int32_t visits = 0;
};

enum class BookFault { Empty, NotABook, CutShort, Changed };

// Hands over the records in the order of the file, each followed by its moves; the moves are
// skipped where there is no receiver for them. Nothing if the book was read whole; otherwise what
// was handed over is of no use, since a record comes before it is known whether its moves are all
// there. The reader never gives Changed, which is for a caller that reads a file twice.
std::optional<BookFault> readBook(const ByteSource& source,
                                  const std::function<void(const BookRecord&)>& receiveRecord,
                                  const std::function<void(BookMove)>& receiveMove = {});

// Nothing if the input is no book, or ends before the book does.
std::optional<BookMap> decodeBook(std::istream& input);

// How many bytes tell a book from any other file.
inline constexpr std::size_t bookMagicSize = 4;

bool beginsAsBook(std::string_view firstBytes);

} // namespace torva
