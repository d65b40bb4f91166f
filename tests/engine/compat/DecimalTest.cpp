/*
 * Checks a decimal number type that remembers its scale, from text to Decimal and on to text or
 * integers. Decimal::parse returns an optional that is empty for malformed or out-of-range text.
 * Trailing zeros matter when a value is read back through to_string, but not when values are
 * compared.
 */
#include "engine/compat/Decimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::compat {
namespace {

TEST(DecimalTest, ParseAndTextKeepTheScale)
{
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // Zeros after the point survive, yet -0.00 loses its sign. The two long cases are the limits:
    // 28 decimal places, and 2^96 - 1.
    const Case cases[] = {
        {"123.45", "123.45"}, {"1.50", "1.50"},   {"-0.5", "-0.5"},      {"0", "0"},     {"-0.00", "0.00"},
        {" 42 ", "42"},       {"+7", "7"},        {"1,234.5", "1234.5"}, {".5", "0.5"},  {"5.", "5"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Decimal> value = Decimal::parse(c.text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->to_string(), c.expected);
    }
    // A comma may stand between digits but not in front. The last two go one past the limits:
    // 2^96, and 29 decimal places.
    for (std::string_view bad : {"", "abc", "1.2.3", "1e3", "-", ".", ",5", "79228162514264337593543950336",
                                 "0.00000000000000000000000000001"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Decimal::parse(bad).has_value());
    }
}

TEST(DecimalTest, TruncationGoesTowardZeroAndSaturates)
{
    struct Case {
        std::string_view text;
        std::int32_t as_i32;
        std::int64_t as_i64;
    };
    // 99999999999 is too big for 32 bits but fits in 64, so one column saturates while the other
    // is exact.
    const Case cases[] = {
        {"123.99", 123, 123},
        {"-123.99", -123, -123},
        {"0.999", 0, 0},
        {"99999999999", std::numeric_limits<std::int32_t>::max(), 99999999999},
        {"-99999999999.5", std::numeric_limits<std::int32_t>::min(), -99999999999},
        {"79228162514264337593543950335", std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int64_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Decimal value = Decimal::parse(c.text).value();
        EXPECT_EQ(value.trunc_to_i32(), c.as_i32);
        EXPECT_EQ(value.trunc_to_i64(), c.as_i64);
    }
}

TEST(DecimalTest, ComparesByValue)
{
    EXPECT_EQ(Decimal::parse("1.5"), Decimal::parse("1.50"));
    EXPECT_LT(Decimal::parse("1.49").value(), Decimal::parse("1.5").value());
    EXPECT_LT(Decimal::parse("-2").value(), Decimal::parse("-1.99").value());
    EXPECT_EQ(Decimal(12), Decimal::parse("12.000").value());
}

}  // namespace
}  // namespace engine::compat
