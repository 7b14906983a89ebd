/*
 * Turns book positions into bytes and back. A book is a magic number, then records that each start
 * with a tag, then an end marker in the place of a tag. encodeBook and BookFileWriter share
 * encodePosition, so both write the same layout. readBook takes the fields in that same order
 * through FieldReader and hands them to callbacks, from which decodeBook builds its map; a change
 * to the layout must be made on both sides.
 */
#include "book/book_file.h"

#include <algorithm>
#include <array>
#include <concepts>

namespace torva {
namespace {

constexpr std::uint32_t bookMagic = 0xBACCEF00;
static_assert(sizeof bookMagic == bookMagicSize);
constexpr std::uint32_t recordTag = 0;
constexpr std::uint32_t endMarker = 0xFFFFFFFF;
// Four bytes of move word and four of count, as readMoves reads them. Skipping relies on this size
// to land on the next tag.
constexpr std::uint64_t moveEntrySize = 8;

// How many bytes a writer gathers before it writes them out.
constexpr std::size_t pendingLimit = 1 << 16;

void writeLittleEndian(std::string& bytes, std::integral auto value) {
    // The lowest byte goes first whatever the machine's own order: 0xBACCEF00 is written as 00 EF
    // CC BA.
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

template <std::integral Number>
Number fromLittleEndian(std::span<const char, sizeof(Number)> bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Going through unsigned char keeps a byte such as 0xEF at 239 where char is signed; as a
        // negative number it would set the higher bits too.
        value |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return static_cast<Number>(value);
}

// The bytes of a source a field at a time, through a buffer.
class FieldReader {
public:
    // Only a reference to the source is kept, so the source must outlive the reader.
    explicit FieldReader(const ByteSource& source) : source(source) {}

    // False where the bytes end first.
    template <std::integral Number>
    bool read(Number& value) {
        std::array<char, sizeof(Number)> bytes{};
        // Most fields lie whole in the buffer, and are copied with a size known here.
        if (end - next >= bytes.size()) {
            std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(next), bytes.size(),
                        bytes.begin());
            next += bytes.size();
        } else if (!take(bytes)) {
            return false;
        }
        value = fromLittleEndian<Number>(bytes);
        return true;
    }

    bool skip(std::uint64_t count) {
        while (count > 0) {
            if (next == end && !refill()) return false;
            const std::size_t step = std::min<std::uint64_t>(count, end - next);
            next += step;
            count -= step;
        }
        return true;
    }

    // Counts what the source has delivered, not what has been handed out as fields, so it runs
    // ahead of the reading position.
    std::uint64_t bytesRead() const { return total; }

private:
    bool take(std::span<char> bytes) {
        // Joins a field that straddles two fills: with 3 bytes left in the buffer, an 8-byte key
        // takes those, refills, and takes 5 more.
        while (!bytes.empty()) {
            if (next == end && !refill()) return false;
            const std::size_t step = std::min(bytes.size(), end - next);
            std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(next), step, bytes.begin());
            next += step;
            bytes = bytes.subspan(step);
        }
        return true;
    }

    bool refill() {
        next = 0;
        // A fill may be short without ending the input; only 0 bytes count as the end.
        end = source(buffer);
        total += end;
        return end > 0;
    }

    const ByteSource& source;
    std::array<char, 1 << 16> buffer{};
    std::size_t next = 0;
    std::size_t end = 0;
    std::uint64_t total = 0;
};

// False where the bytes end first.
bool readMoves(FieldReader& input, std::uint64_t count,
               const std::function<void(BookMove)>& receiveMove) {
    // The count comes from the file and is not used to reserve memory, so one that is too large
    // just fails where the bytes end.
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint32_t word = 0;
        BookMove entry;
        if (!input.read(word) || !input.read(entry.count)) return false;
        entry.move = Move(word);
        receiveMove(entry);
    }
    return true;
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
    // The check comes after a whole record is added, so the buffer can pass the limit by part of a
    // record.
    if (pending.size() >= pendingLimit) writePending();
}

bool BookFileWriter::finish() {
    writeLittleEndian(pending, endMarker);
    // The last bytes, end marker included, must reach the file before it is committed.
    writePending();
    return file.commit();
}

void BookFileWriter::writePending() {
    file.write(pending);
    pending.clear();
}

std::optional<BookFault> readBook(const ByteSource& source,
                                  const std::function<void(const BookRecord&)>& receiveRecord,
                                  const std::function<void(BookMove)>& receiveMove) {
    FieldReader input(source);
    std::uint32_t magic = 0;
    // With no bytes at all the book is Empty; 1 to 3 bytes are too few for the magic number and
    // make it NotABook.
    if (!input.read(magic)) return input.bytesRead() == 0 ? BookFault::Empty : BookFault::NotABook;
    if (magic != bookMagic) return BookFault::NotABook;

    std::uint32_t tag = 0;
    while (input.read(tag)) {
        // The one way to succeed. Bytes after the marker are not looked at, and input that ends
        // without it falls through to CutShort.
        if (tag == endMarker) return std::nullopt;
        BookRecord record;
        if (!input.read(record.key) || !input.read(record.moveCount) ||
            !input.read(record.visits)) {
            break;
        }
        // A negative count would turn huge in the unsigned cast below: -1 would become 2^64 - 1
        // moves to read.
        record.moveCount = std::max(record.moveCount, 0);
        receiveRecord(record);
        const auto moveCount = static_cast<std::uint64_t>(record.moveCount);
        const bool movesRead = receiveMove ? readMoves(input, moveCount, receiveMove)
                                           : input.skip(moveEntrySize * moveCount);
        if (!movesRead) break;
    }
    return BookFault::CutShort;
}

std::optional<BookMap> decodeBook(std::istream& input) {
    const ByteSource source = [&](std::span<char> buffer) {
        // A short read puts the stream in a failed state, but gcount still gives the bytes that
        // arrived; the next call then gives 0, which ends the input.
        input.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        return static_cast<std::size_t>(input.gcount());
    };
    BookMap positions;
    BookPosition* position = nullptr;
    // A key that comes twice collects the moves of both records, and the visits of the later.
    const auto fault = readBook(
        source,
        [&](const BookRecord& record) {
            // Set before the moves of the record arrive, so the other callback has a position to
            // add to. Map elements stay in place as others are inserted, which keeps the pointer
            // valid.
            position = &positions[record.key];
            position->visits = record.visits;
        },
        [&](BookMove entry) { position->moves.push_back(entry); });
    if (fault) return std::nullopt;
    return positions;
}

bool beginsAsBook(std::string_view firstBytes) {
    // The size must be tested first, since the span always covers four bytes.
    return firstBytes.size() >= bookMagicSize &&
           fromLittleEndian<std::uint32_t>(
               std::span<const char, bookMagicSize>(firstBytes.data(), bookMagicSize)) == bookMagic;
}

} // namespace torva
