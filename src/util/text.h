#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

using Words = std::span<const std::string>;

// The longest line that is read, from the input or from a file: several times what the longest
// possible game takes.
inline constexpr std::size_t longestLine = 1 << 20;

// The non-empty pieces of the text between any of the delimiter characters.
std::vector<std::string> tokenize(std::string_view text, std::string_view delimiters = " ");

std::string join(Words words, std::string_view separator = " ");

// The number at the start of the text, after any white space; 0 if there is none. A number too
// large for an int gives the nearest int.
int parseDecimal(std::string_view text);

// The number at the start of the text, after any white space, as parseDecimal reads it; nothing if
// the text does not begin with one. What follows the number is not looked at.
std::optional<int> parseLeadingDecimal(std::string_view text);

// The text as a decimal number, which may have white space around it; nothing if anything else is
// there. A number too large for an int gives the nearest int.
std::optional<int> parseExactDecimal(std::string_view text);

// Whether a minus sign stands where parseDecimal would read one, after any white space: -0 has one.
bool beginsWithMinus(std::string_view text);

// The text with each control byte written as \xHH, for a message that shows what it was given: a
// word from outside must not move the cursor or cut the line.
std::string printable(std::string_view text);

// A switch is on for exactly "true".
bool parseSwitch(std::string_view text);

// Decimal digits; "1" or "0" for a bool.
std::string toString(std::integral auto value) {
    return std::to_string(value);
}

// Six significant digits; an exponent has at least three, as in 1e+006.
std::string toString(double value);

} // namespace torva
