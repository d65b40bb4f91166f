/*
 * Checks arbitrary-size integers through their decimal text, so expected values can go far beyond
 * 64 bits. Parsing and printing are tested first, and the arithmetic, division and ordering tests
 * build on them through the big helper. Zero has a single form without a sign, whichever way it is
 * reached.
 */
#include "engine/compat/BigInt.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::compat {
namespace {

// Text that doesn't parse is reported as a failure and replaced by zero, so the calling test runs
// on without reading an empty optional.
BigInt big(std::string_view text)
{
    const std::optional<BigInt> value = BigInt::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(BigInt());
}

TEST(BigIntTest, TextInAndOut)
{
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // Signs on zero, leading zeros and a plus are dropped in the output, as are blanks around the
    // number. A blank inside it, as in "1 000" below, makes the parse fail.
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"000123", "123"},
        {"+5", "5"},
        {" 42 ", "42"},
        {"1000000000", "1000000000"},
        {"999999999", "999999999"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(big(c.text).to_string(), c.expected);
    }
    for (std::string_view bad : {"", "-", "1.5", "1e3", "12a", "1 000", "--1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(BigInt::parse(bad).has_value());
    }
    // The lowest int64 has no positive counterpart in 64 bits, so negating it as an int64 to get
    // the magnitude would overflow.
    EXPECT_EQ(BigInt(std::numeric_limits<std::int64_t>::min()).to_string(), "-9223372036854775808");
    EXPECT_EQ(BigInt(-7).to_string(), "-7");
}

TEST(BigIntTest, AddSubtractMultiply)
{
    struct Case {
        std::string_view a;
        std::string_view b;
        std::string_view sum;
        std::string_view difference;
        std::string_view product;
    };
    // The rows aim at carries and borrows: 999999999 + 1 grows by a digit, and taking 1 from a one
    // followed by zeros borrows through the whole number. Subtracting a number one larger must
    // give -1, and the squared run of nines carries at length.
    const Case cases[] = {
        {"999999999", "1", "1000000000", "999999998", "999999999"},
        {"1000000000000000000", "1", "1000000000000000001", "999999999999999999", "1000000000000000000"},
        {"100000000000000000000", "100000000000000000001", "200000000000000000001", "-1",
         "10000000000000000000100000000000000000000"},
        {"123456789", "987654321", "1111111110", "-864197532", "121932631112635269"},
        {"99999999999999999999", "99999999999999999999", "199999999999999999998", "0",
         "9999999999999999999800000000000000000001"},
        {"-5", "3", "-2", "-8", "-15"},
        {"-5", "-3", "-8", "-2", "15"},
        {"5", "-5", "0", "10", "-25"},
        {"0", "-7", "-7", "7", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " and " + std::string(c.b));
        EXPECT_EQ((big(c.a) + big(c.b)).to_string(), c.sum);
        EXPECT_EQ((big(c.a) - big(c.b)).to_string(), c.difference);
        EXPECT_EQ((big(c.a) * big(c.b)).to_string(), c.product);
    }
    BigInt counter;
    // Runs 0 + 5 = 5, 5 * 3 = 15, 15 - 20 = -5, with plain integers on the right.
    counter += 5;
    counter *= 3;
    counter -= 20;
    EXPECT_EQ(counter, BigInt(-5));
    EXPECT_FALSE((BigInt(5) - BigInt(5)).is_negative());
}

TEST(BigIntTest, DivisionTruncatesTowardZero)
{
    struct Case {
        std::string_view a;
        std::int64_t divisor;
        std::string_view quotient;
        std::int64_t remainder;
    };
    // The remainder takes the sign of the dividend: -7 / 2 is -3 and leaves -1, while 7 / -2 is -3
    // and leaves 1. In the sixth row 2^64 = 2 * (2^63 - 1) + 2. The last divisor's magnitude,
    // 2^63, doesn't fit in an int64.
    const Case cases[] = {
        {"1234567890123456789012", 1000, "1234567890123456789", 12},
        {"-7", 2, "-3", -1},
        {"7", -2, "-3", 1},
        {"-7", -2, "3", -1},
        {"1000000000000000000000000000000", 10000, "100000000000000000000000000", 0},
        {"18446744073709551616", std::numeric_limits<std::int64_t>::max(), "2", 2},
        {"5", std::numeric_limits<std::int64_t>::min(), "0", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + std::to_string(c.divisor));
        EXPECT_EQ((big(c.a) / c.divisor).to_string(), c.quotient);
        EXPECT_EQ(big(c.a) % c.divisor, c.remainder);
    }
    // Division by zero is defined here and yields zero.
    EXPECT_EQ(BigInt(5) / 0, BigInt());
}

TEST(BigIntTest, OrderingAndConversion)
{
    EXPECT_LT(BigInt(-5), BigInt(3));
    EXPECT_LT(BigInt(-10), BigInt(-2));
    // A longer number is larger when positive and smaller when negative, so the next line expects
    // the reverse order.
    EXPECT_GT(big("100000000000000000000"), big("99999999999999999999"));
    EXPECT_LT(big("-100000000000000000000"), big("-99999999999999999999"));
    EXPECT_EQ(big("-0"), BigInt());
    EXPECT_EQ(BigInt().sign(), 0);
    EXPECT_EQ(BigInt(-3).sign(), -1);
    EXPECT_EQ(BigInt(-3).abs(), BigInt(3));

    // The range isn't symmetric: 2^63 fits only as a negative number, so both ends and their outer
    // neighbours are tried.
    EXPECT_EQ(big("9223372036854775807").to_int64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(big("-9223372036854775808").to_int64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(big("9223372036854775808").to_int64().has_value());
    EXPECT_FALSE(big("-9223372036854775809").to_int64().has_value());
}

}  // namespace
}  // namespace engine::compat
