#pragma once

// The bytes of a book file, as docs/book-format.md describes them.

#include "book/book_position.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace torva {

std::string encodeBook(const BookMap& positions);

// Nothing if the input is no book, or ends before the book does.
std::optional<BookMap> decodeBook(std::istream& input);

// How many bytes tell a book from any other file.
inline constexpr std::size_t bookMagicSize = 4;

bool beginsAsBook(std::string_view firstBytes);

} // namespace torva
