/*
 * Checks integer helpers with defined results where plain signed C++ arithmetic or conversion
 * would be undefined. The wrap functions keep the low 32 or 64 bits. Conversions from floating
 * point saturate at the ends of the range and turn NaN into 0. Rounding sends exact halves to the
 * even neighbour, also after scaling to decimal places.
 */
#include "engine/compat/Integers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::compat {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(IntegersTest, ThirtyTwoBitArithmeticWrapsLikeUncheckedCode)
{
    EXPECT_EQ(wrap_add_i32(kMax, 1), kMin);
    EXPECT_EQ(wrap_add_i32(kMin, -1), kMax);
    EXPECT_EQ(wrap_sub_i32(kMin, 1), kMax);
    // The true result is 2^31, one more than fits, so it wraps back to kMin.
    EXPECT_EQ(wrap_sub_i32(0, kMin), kMin);
    EXPECT_EQ(wrap_mul_i32(65536, 65536), 0);
    // 46341 squared is 2147488281, just above the maximum; less 2^32 it is -2147479015.
    EXPECT_EQ(wrap_mul_i32(46341, 46341), -2147479015);
    EXPECT_EQ(wrap_mul_i32(kMin, -1), kMin);
    EXPECT_EQ(wrap_mul_i32(-7, 6), -42);
    // A repeated power, as an integer-power helper does, keeps wrapping every step.
    std::int32_t power = 1;
    for (int i = 0; i < 20; ++i) {
        power = wrap_mul_i32(power, 3);
    }
    // 3^20 is 3486784401, and less 2^32 that is -808182895. Wrapping at every step gives the same
    // result as wrapping once at the end.
    EXPECT_EQ(power, -808182895);
}

TEST(IntegersTest, SixtyFourBitArithmeticWraps)
{
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(wrap_add_i64(max, 1), min);
    EXPECT_EQ(wrap_sub_i64(min, 1), max);
    EXPECT_EQ(wrap_mul_i64(min, -1), min);
    // 2^32 times 2^32 is 2^64, whose low 64 bits are zero.
    EXPECT_EQ(wrap_mul_i64(4294967296LL, 4294967296LL), 0);
}

TEST(IntegersTest, TruncationGoesTowardZeroAndSaturates)
{
    struct Case {
        double value;
        std::int32_t expected;
    };
    // The fraction goes first: 2147483647.9 and -2147483648.9 truncate exactly to the ends of the
    // range, while 2147483648.0 and -2147483649.0 lie beyond them and saturate.
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {3e9, kMax},
        {-3e9, kMin},
        {static_cast<double>(std::numeric_limits<float>::max()), kMax},
        {static_cast<double>(-std::numeric_limits<float>::max()), kMin},
        {2147483647.9, kMax},
        {2147483648.0, kMax},
        {-2147483648.9, kMin},
        {-2147483649.0, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(trunc_to_i32(c.value), c.expected);
    }
    EXPECT_EQ(trunc_to_i32(std::numeric_limits<float>::infinity()), kMax);
    EXPECT_EQ(trunc_to_i32(-7.99f), -7);
    EXPECT_EQ(trunc_to_i64(1e19), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(trunc_to_i64(-1e19), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(trunc_to_i64(std::nan("")), 0);
    EXPECT_EQ(trunc_to_i64(-123456789012.7), -123456789012);
}

TEST(IntegersTest, RoundingGoesHalfToEven)
{
    struct Case {
        double value;
        double expected;
    };
    // In double arithmetic 0.49999999999999994 + 0.5 rounds up to 1.0. 4503599627370497 is 2^52 +
    // 1, where doubles have no room for a half, so adding 0.5 moves it to the next even number.
    const Case cases[] = {
        {0.5, 0.0},
        {1.5, 2.0},
        {2.5, 2.0},
        {3.5, 4.0},
        {-1.5, -2.0},
        {-2.5, -2.0},
        {2.4, 2.0},
        {2.6, 3.0},
        // floor(x + 0.5) gets these wrong.
        {0.49999999999999994, 0.0},
        {4503599627370497.0, 4503599627370497.0},
        {1e300, 1e300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(round_to_even(c.value), c.expected);
    }
    // Minus zero equals zero under EXPECT_EQ, so the kept sign needs its own check.
    EXPECT_TRUE(std::signbit(round_to_even(-0.5)));
    EXPECT_EQ(round_to_even(2.5f), 2.0f);
    EXPECT_EQ(round_half_even_to_i32(2.5f), 2);
    EXPECT_EQ(round_half_even_to_i32(-3.5), -4);
    // The half rounds up to 2^31, which then saturates.
    EXPECT_EQ(round_half_even_to_i32(2147483647.5), kMax);
    EXPECT_EQ(round_half_even_to_i32(std::nan("")), 0);
    EXPECT_EQ(round_half_even_to_i64(5000000000.5), 5000000000);
}

TEST(IntegersTest, RoundingToDecimalsScalesThenRoundsHalfToEven)
{
    struct Case {
        double value;
        int digits;
        double expected;
    };
    // 59.46 at one digit scales to 594.6, rounds to 595 and returns as 59.5. At two digits 0.125
    // becomes 12.5 and goes down to 12, while 0.375 becomes 37.5 and goes up to 38.
    const Case cases[] = {
        {59.46, 1, 59.5},
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {2.25, 1, 2.2},
        {-2.25, 1, -2.2},
        {60.0, 1, 60.0},
        {2.5, 0, 2.0},
        {1e17, 2, 1e17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(round_to_even(c.value, c.digits), c.expected);
    }
}

}  // namespace
}  // namespace engine::compat
