/*
 * Splits, joins, reads and writes the short texts that commands and files are made of. The three
 * number parsers share readDecimal, which moves the caller's view past what it read; they differ
 * in what they do with a missing number and with the text left over. Nothing here keeps state
 * between calls.
 */
#include "util/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace torva {

std::vector<std::string> tokenize(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        // For the last piece end is npos, and substr cuts the oversized length to what is left.
        // The search from npos then finds nothing, which ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

std::string join(Words words, std::string_view separator) {
    if (words.empty()) return {};
    std::string text = words.front();
    for (const std::string& word : words.subspan(1)) text.append(separator).append(word);
    return text;
}

namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";

// Reads the number at the start of the text, after any white space, and leaves what follows it.
std::optional<int> readDecimal(std::string_view& text) {
    // A text of white space alone gives npos, which min turns into the full size; remove_prefix
    // may not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    // from_chars takes a minus but no plus, so the plus is dropped here. In "+-5" it stays, and
    // the text is refused as no number.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        using Limits = std::numeric_limits<int>;
        // On overflow from_chars leaves value alone but still sets end past the digits. So
        // "-99999999999" gives the smallest int, and all its digits are consumed.
        value = text.starts_with('-') ? Limits::min() : Limits::max();
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

} // namespace

int parseDecimal(std::string_view text) {
    return readDecimal(text).value_or(0);
}

std::optional<int> parseLeadingDecimal(std::string_view text) {
    return readDecimal(text);
}

std::optional<int> parseExactDecimal(std::string_view text) {
    const auto value = readDecimal(text);
    // readDecimal has already moved the view: "12 " leaves a blank and passes, "12x" leaves "x"
    // and gives nothing.
    if (text.find_first_not_of(whiteSpace) != std::string_view::npos) return std::nullopt;
    return value;
}

bool beginsWithMinus(std::string_view text) {
    const std::size_t start = text.find_first_not_of(whiteSpace);
    return start != std::string_view::npos && text[start] == '-';
}

std::string printable(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    constexpr unsigned char firstPrintable = 0x20;
    constexpr unsigned char deleteByte = 0x7F;
    std::string shown;
    shown.reserve(text.size());
    for (const char byte : text) {
        // char may be signed. Without the cast, bytes from 0x80 up could compare as negative and
        // be escaped as control bytes.
        const auto code = static_cast<unsigned char>(byte);
        if (code >= firstPrintable && code != deleteByte) {
            shown += byte;
        } else {
            shown.append("\\x").append(1, hexDigits[code >> 4]).append(1, hexDigits[code & 0xF]);
        }
    }
    return shown;
}

bool parseSwitch(std::string_view text) {
    return text == "true";
}

std::string toString(double value) {
    constexpr int significantDigits = 6;
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, significantDigits);
    std::string text(buffer.data(), result.ptr);

    const std::size_t exponent = text.find('e');
    const bool twoDigitExponent = exponent != std::string::npos && text.size() - exponent == 4;
    // to_chars writes at least two exponent digits. For a million it gives "1e+06", where four
    // characters start at the 'e', and the inserted zero makes it "1e+006".
    if (twoDigitExponent) text.insert(text.size() - 2, 1, '0');
    return text;
}

} // namespace torva
