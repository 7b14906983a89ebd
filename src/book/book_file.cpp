#include "book/book_file.h"

#include <concepts>
#include <sstream>

namespace torva {
namespace {

constexpr std::uint32_t bookMagic = 0xBACCEF00;
static_assert(sizeof bookMagic == bookMagicSize);
constexpr std::uint32_t recordTag = 0;
constexpr std::uint32_t endMarker = 0xFFFFFFFF;

// How many bytes a writer gathers before it writes them out.
constexpr std::size_t pendingLimit = 1 << 16;

void writeLittleEndian(std::string& bytes, std::integral auto value) {
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

template <std::integral Number>
Number readLittleEndian(std::istream& input) {
    std::array<char, sizeof(Number)> bytes{};
    input.read(bytes.data(), bytes.size());
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        value |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return static_cast<Number>(value);
}

// The count in the file is not trusted: the list grows only by the moves that are really there.
void readPosition(std::istream& input, BookPosition& position) {
    const auto moveCount = readLittleEndian<std::int32_t>(input);
    position.visits = readLittleEndian<std::int32_t>(input);
    for (std::int32_t i = 0; i < moveCount && input; ++i) {
        const Move move(readLittleEndian<std::uint32_t>(input));
        position.moves.push_back({move, readLittleEndian<std::int32_t>(input)});
    }
}

void encodePosition(std::string& bytes, Key key, const BookPosition& position) {
    writeLittleEndian(bytes, recordTag);
    writeLittleEndian(bytes, key);
    writeLittleEndian(bytes, static_cast<std::int32_t>(position.moves.size()));
    writeLittleEndian(bytes, position.visits);
    for (const auto& [move, count] : position.moves) {
        writeLittleEndian(bytes, move.word());
        writeLittleEndian(bytes, count);
    }
}

} // namespace

std::string encodeBook(const BookMap& positions) {
    std::string bytes;
    writeLittleEndian(bytes, bookMagic);
    for (const auto& [key, position] : positions) encodePosition(bytes, key, position);
    writeLittleEndian(bytes, endMarker);
    return bytes;
}

BookFileWriter::BookFileWriter(const std::string& path) : file(path) {
    writeLittleEndian(pending, bookMagic);
}

void BookFileWriter::add(Key key, const BookPosition& position) {
    encodePosition(pending, key, position);
    if (pending.size() >= pendingLimit) writePending();
}

bool BookFileWriter::finish() {
    writeLittleEndian(pending, endMarker);
    writePending();
    return file.commit();
}

void BookFileWriter::writePending() {
    file.write(pending);
    pending.clear();
}

std::optional<BookMap> decodeBook(std::istream& input) {
    if (readLittleEndian<std::uint32_t>(input) != bookMagic) return std::nullopt;

    BookMap positions;
    while (readLittleEndian<std::uint32_t>(input) != endMarker) {
        readPosition(input, positions[readLittleEndian<Key>(input)]);
        if (!input) return std::nullopt;
    }
    return positions;
}

bool beginsAsBook(std::string_view firstBytes) {
    std::istringstream input{std::string(firstBytes)};
    return readLittleEndian<std::uint32_t>(input) == bookMagic && input;
}

} // namespace torva
