/*
 * Checks number formatting and parsing in the style of .NET format strings. to_text renders one
 * value under a format, and format fills such texts into the braces of a template. The parsers go
 * the other way and return an empty optional for malformed text. Default text must read back to
 * the identical value, while explicit formats may round.
 */
#include "engine/compat/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine::compat {
namespace {

struct TextCase {
    Arg value;
    std::string_view format;
    std::string_view expected;
};

// Checks a table row by row. The trace names the row's format and expected text, and EXPECT rather
// than ASSERT lets later rows run after a failure.
void expect_texts(const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string("format \"") + std::string(c.format) + "\", expected " + std::string(c.expected));
        EXPECT_EQ(to_text(c.value, c.format), c.expected);
    }
}

TEST(FormatTest, BoolsAndIntegers)
{
    // D2 is a minimum digit count that leaves out the sign, so -5 becomes -05 and 123 keeps its
    // three digits. G3 cannot hold the five digits of 12345, so it rounds to 1.23E+04.
    expect_texts({
        {true, "", "True"},
        {false, "", "False"},
        {0, "", "0"},
        {-42, "", "-42"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
        {3, "D2", "03"},
        {7, "D3", "007"},
        {123, "D2", "123"},
        {-5, "D2", "-05"},
        {7, "00", "07"},
        {1234567, "#,##0", "1,234,567"},
        {-1234, "#,##0", "-1,234"},
        {0, "#,##0", "0"},
        {2, "F1", "2.0"},
        {1234567, "N0", "1,234,567"},
        {12345, "G3", "1.23E+04"},
    });
}

TEST(FormatTest, DefaultFloatingTextIsShortestRoundTrip)
{
    // The default is the fewest digits that identify the value in its own type: a third takes 8 as
    // float and 16 as double. Exponent form depends on the digits needed as well as on size: 1e7f
    // becomes 1E+07, but 12345678.0f needs eight digits and stays plain. Negative zero keeps its
    // sign here.
    expect_texts({
        {250.0f, "", "250"},
        {1.5f, "", "1.5"},
        {31.25f, "", "31.25"},
        {25.0f, "", "25"},
        {12.5f, "", "12.5"},
        {0.1f, "", "0.1"},
        {0.1, "", "0.1"},
        {1.0f / 3.0f, "", "0.33333334"},
        {1.0 / 3.0, "", "0.3333333333333333"},
        {1e7f, "", "1E+07"},
        {1234567.0f, "", "1234567"},
        {12345678.0f, "", "12345678"},
        {0.00001, "", "1E-05"},
        {0.0001, "", "0.0001"},
        {0.00012345f, "", "0.00012345"},
        {1e15, "", "1E+15"},
        {123456789012345.0, "", "123456789012345"},
        {1e16, "", "1E+16"},
        {1.2345678901234568e17, "", "1.2345678901234568E+17"},
        {-2.5e-7, "", "-2.5E-07"},
        {std::numeric_limits<float>::max(), "", "3.4028235E+38"},
        {-0.0, "", "-0"},
        {0.0f, "", "0"},
        {std::nan(""), "", "NaN"},
        {std::numeric_limits<double>::infinity(), "", "Infinity"},
        {-std::numeric_limits<float>::infinity(), "", "-Infinity"},
    });
}

TEST(FormatTest, GeneralWithPrecisionRoundsToSignificantDigits)
{
    // Rounding starts from the exact value, not from the shortest text. The largest float is
    // 3.40282346...E+38, so G7 gives 3.402823; starting from 3.4028235 would give 3.402824.
    expect_texts({
        {12345678.0f, "G7", "1.234568E+07"},
        {0.1f, "G7", "0.1"},
        {1.5f, "G7", "1.5"},
        {std::numeric_limits<float>::max(), "G7", "3.402823E+38"},
        {8.99999999944444, "G15", "8.99999999944444"},
        {1.0 / 3.0, "G15", "0.333333333333333"},
        {0.1 + 0.2, "G15", "0.3"},
        {1e15, "G15", "1E+15"},
        {123456789012345.0, "G15", "123456789012345"},
        {0.00001, "G15", "1E-05"},
    });
}

TEST(FormatTest, CustomAndFixedFormatsRoundTiesAwayFromZero)
{
    // The double 2.675 is stored slightly below the tie, so 2.68 shows that rounding starts from
    // its short decimal form. A carry can add a digit, as in 99.95 to 100.0. A # place drops
    // zeros, and the point with them: 0.999 rounds to 1.00 and prints 1. A percent sign in the
    // format multiplies by 100 first, so 0.256 becomes 25.6, then 26%. A result that rounds to
    // zero loses its minus sign.
    expect_texts({
        // glibc printf gives 1.12 and 2.67 for these.
        {1.125, "0.00", "1.13"},
        {1.125f, "0.00", "1.13"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {1.125, "F2", "1.13"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.001, "0.00", "0.00"},
        {0.05, "0.0", "0.1"},
        {12.345, "0.0", "12.3"},
        {99.95, "0.0", "100.0"},
        {1.5, "0.##", "1.5"},
        {1.125, "0.##", "1.13"},
        {0.999, "0.##", "1"},
        {1.0, "0.##", "1"},
        {0.5, "#.##", ".5"},
        {0.256, "0%", "26%"},
        {3.14159f, "F2", "3.14"},
        {0.0, "F2", "0.00"},
        {1234.5, "N2", "1,234.50"},
        {1234.5678, "F1", "1234.6"},
        {1.0, "E2", "1.00E+000"},
        // A float tie is exact and goes away from zero; floats keep seven
        // significant digits, so an eight-digit integer loses its last one.
        {0.125f, "0.00", "0.13"},
        {16777215.0f, "0", "16777220"},
    });
}

TEST(FormatTest, CompositeFormatting)
{
    EXPECT_EQ(format("Level{0:D2}", 3), "Level03");
    EXPECT_EQ(format("{0} and {1}", 1, "x"), "1 and x");
    EXPECT_EQ(format("{1:0.##}/{0}", true, 2.5f), "2.5/True");
    // Here the percent sign is outside the braces, so it is plain text and nothing is multiplied.
    EXPECT_EQ(format("{0:0}%", 45.5), "46%");
    EXPECT_EQ(format("{{0}} {0}", 5), "{0} 5");
    EXPECT_EQ(format("{0}", 5000000000LL), "5000000000");
    EXPECT_EQ(format("{0}{1}", std::string("ab"), 'c'), "abc");
    // The number after the comma is a field width: 5 pads on the left, -5 on the right.
    EXPECT_EQ(format("{0,5}|{0,-5}|", 42), "   42|42   |");
    EXPECT_EQ(format("no items"), "no items");
}

TEST(FormatTest, MalformedCompositeItemsAreCopiedAsWritten)
{
    // Index 1 is past the single argument, so the item stays in the output instead of raising an
    // error.
    EXPECT_EQ(format("{1}", 5), "{1}");
    EXPECT_EQ(format("x {0", 5), "x {0");
    EXPECT_EQ(format("a}b"), "a}b");
    EXPECT_EQ(format("{a}", 5), "{a}");
    EXPECT_EQ(format("{0} {}", 5), "5 {}");
}

TEST(FormatTest, ParsingNumbers)
{
    struct Case {
        std::string_view text;
        std::optional<double> expected;
    };
    // Numbers out of range are not failures: 1e400 becomes infinity and 1e-400 becomes zero. The C
    // spellings inf and 0x10 are refused, and so are thousands commas.
    const Case cases[] = {
        {" 1.5 ", 1.5},
        {"-2e3", -2000.0},
        {"+7", 7.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1E-05", 0.00001},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
        {"1e-400", 0.0},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"-infinity", -std::numeric_limits<double>::infinity()},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"0x10", std::nullopt},
        {"1,000", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_double(c.text), c.expected);
    }
    // NaN does not equal itself, so it cannot sit in the table. The 0.0 fallback makes a failed
    // parse fail the check.
    EXPECT_TRUE(std::isnan(parse_double("NaN").value_or(0.0)));
    // This is just over half a step above the largest float, so rounding to nearest gives
    // infinity.
    EXPECT_EQ(parse_float("3.4028236e38"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parse_float("0.1"), 0.1f);
}

TEST(FormatTest, DefaultTextReadsBackToTheSameValue)
{
    const double doubles[] = {0.1, 1.0 / 3.0, 2.0 / 3.0, 1e-300, 5e-324, 1.7976931348623157e308, 123456.789, -0.000123};
    for (double value : doubles) {
        const std::string text = to_text(value);
        SCOPED_TRACE(text);
        EXPECT_EQ(parse_double(text), value);
    }
    // 1e-45f is the smallest subnormal float. 16777217 is 2^24 + 1, which a float cannot hold, so
    // the value under test is 16777216.
    const float floats[] = {0.1f, 1.0f / 3.0f, 1e-45f, 3.4028235e38f, 16777217.0f, -7.25e-5f};
    for (float value : floats) {
        const std::string text = to_text(value);
        SCOPED_TRACE(text);
        EXPECT_EQ(parse_float(text), value);
    }
}

TEST(FormatTest, VectorTextAndBack)
{
    // Two fixed places lose detail: -0.125 is written as -0.13, so the text reads back below as
    // -0.13f.
    EXPECT_EQ(vector3_text(1.0f, 2.5f, -0.125f), "(1.00, 2.50, -0.13)");
    EXPECT_EQ(vector3_text(0.0f, 1234.567f, -3.0f), "(0.00, 1234.57, -3.00)");

    const auto parsed = parse_vector3("(1.00, 2.50, -0.13)");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)[0], 1.0f);
    EXPECT_EQ((*parsed)[1], 2.5f);
    EXPECT_EQ((*parsed)[2], -0.13f);

    for (std::string_view bad : {"(1, 2)", "(1, 2, 3, 4)", "(a, b, c)", "", "(1,, 3)"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parse_vector3(bad).has_value());
    }
}

TEST(FormatTest, HtmlColours)
{
    using Bytes = std::array<std::uint8_t, 4>;
    struct Case {
        std::string_view text;
        std::optional<Bytes> expected;
    };
    // The bytes are red, green, blue, alpha. Without alpha digits the colour is opaque, 255. Short
    // forms double their digits, so a becomes AA.
    const Case cases[] = {
        {"#1F526F", Bytes{0x1F, 0x52, 0x6F, 255}},
        {"#5CFF00FF", Bytes{92, 255, 0, 255}},
        {"#ff634780", Bytes{0xFF, 0x63, 0x47, 0x80}},
        {"#abc", Bytes{0xAA, 0xBB, 0xCC, 255}},
        {"#abcd", Bytes{0xAA, 0xBB, 0xCC, 0xDD}},
        {"1F526F", std::nullopt},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_html_colour(c.text), c.expected);
    }
    // The flag adds the alpha pair. The text has no leading #, which parse_html_colour needs, so a
    // caller must add one before reading it back.
    EXPECT_EQ(html_colour_text({31, 82, 111, 255}, false), "1F526F");
    EXPECT_EQ(html_colour_text({31, 82, 111, 10}, true), "1F526F0A");
}

}  // namespace
}  // namespace engine::compat
