#include "support/matchers.h"
#include "util/text.h"

#include <climits>

namespace torva {
namespace {

TEST(Text, TokenizeGivesNoEmptyPieces) {
    EXPECT_THAT(tokenize("  go  depth 5 "), ElementsAre("go", "depth", "5"));
    EXPECT_THAT(tokenize("A==B=C", "="), ElementsAre("A", "B", "C"));
    EXPECT_THAT(tokenize("a\tb"), ElementsAre("a\tb"));
    EXPECT_THAT(tokenize("===", "="), ElementsAre());
    EXPECT_THAT(tokenize("a b", ""), ElementsAre("a b"));
}

TEST(Text, DecimalNumbersAreReadLenientlyAndSaturate) {
    const std::pair<const char*, int> cases[]{
        {" \t42x", 42},
        {"+70", 70},
        {"-50", -50},
        {"+-5", 0},
        {"0.5", 0},
        {"", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parseDecimal(text), value) << text;
}

TEST(Text, AnExactDecimalIsTheWholeTextOrNothing) {
    const std::pair<const char*, std::optional<int>> cases[]{
        {" 42\t", 42}, {"+70", 70}, {"-50", -50}, {"99999999999", INT_MAX},
        {"1x", {}},    {"x", {}},   {"", {}},     {"4 2", {}},
        {"0.5", {}},   {"+-5", {}}, {"-", {}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parseExactDecimal(text), value) << text;
}

TEST(Text, PrintableWritesControlBytesInHex) {
    EXPECT_EQ(printable(std::string("e4\0\x1b[2J\t\x7f\r\n", 11)),
              "e4\\x00\\x1b[2J\\x09\\x7f\\x0d\\x0a");
    EXPECT_EQ(printable("Nf3 \\ \"é\""), "Nf3 \\ \"é\"");
}

TEST(Text, DoublesHaveSixDigitsAndThreeInTheExponent) {
    const std::pair<double, const char*> cases[]{
        {3.0, "3"},         {2.0 / 3, "0.666667"},     {999999, "999999"}, {1e6, "1e+006"},
        {0.0001, "0.0001"}, {1234567, "1.23457e+006"}, {1e-5, "1e-005"},   {-2.25, "-2.25"},
        {0.1 + 0.2, "0.3"}, {1e123, "1e+123"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(toString(value), text);
}

} // namespace
} // namespace torva
