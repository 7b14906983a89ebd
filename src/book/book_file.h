#pragma once

// The bytes of a book file, as docs/book-format.md describes them.

#include "book/book_position.h"

#include <istream>
#include <optional>
#include <string>

namespace torva {

std::string encodeBook(const BookMap& positions);

// Nothing if the input is no book, or ends before the book does.
std::optional<BookMap> decodeBook(std::istream& input);

} // namespace torva
