#include "engine/data/Format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Format;
using engine::Parse;

// Seven digits are a ceiling, not a width: 20 stays "20", while 66.666667 is cut to "66.66667".
// Negative zero loses its sign. Plain notation holds down to 0.0001 and up to seven whole digits;
// beyond that the exponent has a sign and at least two digits, so 12345678 rounds to 1.234568 and
// becomes "1.234568E+07".
TEST(Format, FloatUsesUpToSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    for (const auto& [value, text] : std::vector<Case>{{12.5f, "12.5"},
                                                       {20.0f, "20"},
                                                       {2.0f / 3.0f * 100.0f, "66.66667"},
                                                       {0.1f, "0.1"},
                                                       {75.0f, "75"},
                                                       {-0.0f, "0"},
                                                       {-3.25f, "-3.25"},
                                                       {1234567.0f, "1234567"},
                                                       {12345678.0f, "1.234568E+07"},
                                                       {0.0001f, "0.0001"},
                                                       {0.00001f, "1E-05"}})
        EXPECT_EQ(Format::Float(value), text) << text;
}

// Double stops at fifteen significant digits, so 2/3 ends in a rounded 7. Fixed keeps trailing
// zeros and drops the minus sign when the rounded result is zero, as with -0.001. The 7.5 case
// gives 8 under both half-up and half-to-even rounding, so it does not tell the two apart.
TEST(Format, DoubleFixedGroupedAndInt) {
    EXPECT_EQ(Format::Double(0.1), "0.1");
    EXPECT_EQ(Format::Double(2.0 / 3.0), "0.666666666666667");
    EXPECT_EQ(Format::Double(120), "120");
    EXPECT_EQ(Format::Fixed(50, 2), "50.00");
    EXPECT_EQ(Format::Fixed(2.0 / 3.0, 2), "0.67");
    EXPECT_EQ(Format::Fixed(-0.001, 2), "0.00");
    EXPECT_EQ(Format::Fixed(7.5, 0), "8");
    EXPECT_EQ(Format::Grouped(1234567), "1,234,567");
    EXPECT_EQ(Format::Grouped(-1000), "-1,000");
    EXPECT_EQ(Format::Grouped(999), "999");
    EXPECT_EQ(Format::Int(-42), "-42");
}

// Arguments of mixed types are turned into text first, with true becoming "True". In the longest
// case "{{" gives "{", "{0}" gives "True" and "}}" gives "}". Index 2 has no argument, "{0:N2}" is
// not a bare number and the last brace is never closed, so those three stay as written.
TEST(Format, TemplateReplacesNumberedPlaceholders) {
    EXPECT_EQ(Format::Template("{0}, {1}", 3, 1.5f), "3, 1.5");
    EXPECT_EQ(Format::Template("{1}{0}{1}", "a", std::string("b")), "bab");
    EXPECT_EQ(Format::Template("{0}%", 66.66667f), "66.66667%");
    EXPECT_EQ(Format::Template("{{{0}}} {2} {0:N2} {", true), "{True} {2} {0:N2} {");
    EXPECT_EQ(Format::Template("diff.days: {0}", 2LL), "diff.days: 2");
}

TEST(Parse, WholeNumbersAcceptOnlySignDigitsAndSurroundingSpace) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    for (const auto& [text, value] : std::vector<Case>{{"42", 42},
                                                       {"  -7 ", -7},
                                                       {"+5", 5},
                                                       {"007", 7},
                                                       {"\t12\n", 12},
                                                       {"2147483647", 2147483647},
                                                       {"2147483648", std::nullopt},
                                                       {"", std::nullopt},
                                                       {" ", std::nullopt},
                                                       {"1.0", std::nullopt},
                                                       {"1 2", std::nullopt},
                                                       {"12a", std::nullopt},
                                                       {"+-1", std::nullopt},
                                                       {"++1", std::nullopt},
                                                       {"+ 5", std::nullopt},
                                                       {"- 5", std::nullopt},
                                                       {" +5 ", 5},
                                                       {"0x10", std::nullopt}})
        EXPECT_EQ(Parse::Int(text), value) << '"' << text << '"';
}

// Digits may be missing on one side of the point but not after an exponent mark. "1e999" is well
// formed yet too large for a double, so it is refused instead of becoming infinity.
TEST(Parse, RealNumbersRefuseWordsAndHex) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    for (const auto& [text, value] : std::vector<Case>{{"1.5", 1.5},
                                                       {" -0.25 ", -0.25},
                                                       {"3", 3.0},
                                                       {".5", 0.5},
                                                       {"5.", 5.0},
                                                       {"1e3", 1000.0},
                                                       {"+2E-1", 0.2},
                                                       {"inf", std::nullopt},
                                                       {"nan", std::nullopt},
                                                       {"0x1p3", std::nullopt},
                                                       {"1,5", std::nullopt},
                                                       {"e5", std::nullopt},
                                                       {"1e", std::nullopt},
                                                       {"1e999", std::nullopt},
                                                       {"", std::nullopt}})
        EXPECT_EQ(Parse::Double(text), value) << '"' << text << '"';
    EXPECT_EQ(Parse::Float("0.1"), 0.1f);
    // 1e39 fits a double but exceeds the float maximum of about 3.4e38, so the range check has to
    // be made for float itself.
    EXPECT_EQ(Parse::Float("1e39"), std::nullopt);
    EXPECT_EQ(Parse::Bool(" TRUE "), true);
    EXPECT_EQ(Parse::Bool("0"), std::nullopt);
}

} // namespace
