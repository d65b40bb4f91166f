#include "framework/util/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Kavendro::Util {
namespace {

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

TEST(MathUtilTest, IntegerRepeatWrapsOrMirrorsAndTruncates)
{
    struct Case {
        std::int32_t point, length;
        bool mirror;
        std::int32_t expected;
    };
    const Case cases[] = {
        {7, 3, false, 1}, {4, 3, true, 2}, {6, 3, true, 0}, {-1, 3, false, 2}, {3, 3, false, 0}, {5, 3, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point << " over " << c.length << (c.mirror ? " mirrored" : ""));
        EXPECT_EQ(MathUtil::Repeat(c.point, c.length, c.mirror), c.expected);
        EXPECT_EQ(MathUtil::Repeat(std::int64_t{c.point}, std::int64_t{c.length}, c.mirror),
                  std::int64_t{c.expected});
    }
    EXPECT_EQ(MathUtil::Repeat(-1.0, 3.0), 2.0);
    EXPECT_EQ(MathUtil::PingPong(4.5, 3.0), 1.5);
}

TEST(MathUtilTest, ClampTestsTheLowerBoundFirstAndSendsNaNToTheTop)
{
    EXPECT_EQ(MathUtil::Clamp(5, 10, 0), 10);
    EXPECT_EQ(MathUtil::Clamp(std::int64_t{5}, std::int64_t{10}, std::int64_t{0}), 10);
    EXPECT_EQ(MathUtil::Clamp(5.0, 10.0, 0.0), 10.0);
    EXPECT_EQ(MathUtil::Clamp(std::nan(""), -1.0, 3.0), 3.0);
    EXPECT_EQ(MathUtil::Clamp01(std::nan("")), 1.0);
    EXPECT_EQ(MathUtil::Clamp01(-0.5), 0.0);
    EXPECT_TRUE(MathUtil::IsOdd(-3));
    EXPECT_FALSE(MathUtil::IsOdd(std::uint64_t{4}));
}

TEST(MathUtilTest, IntegerLerpClampsTheRatioAndTruncatesTowardZero)
{
    EXPECT_EQ(MathUtil::Lerp(0, 10, 0.55f), 5);
    EXPECT_EQ(MathUtil::Lerp(0, -10, 0.55f), -5);
    EXPECT_EQ(MathUtil::Lerp(0, 10, 2.0f), 10);
    EXPECT_EQ(MathUtil::Lerp(0, 10, -1.0), 0);
    EXPECT_EQ(MathUtil::Lerp(100, 0, 0.25), 75);
    // A long lerp with a float ratio runs in float and loses the low bits.
    const std::int64_t big = (std::int64_t{1} << 24) + 1;
    EXPECT_EQ(MathUtil::Lerp(std::int64_t{0}, big, 1.0f), big - 1);
    EXPECT_EQ(MathUtil::Lerp(std::int64_t{0}, big, 1.0), big);
    EXPECT_EQ(MathUtil::Lerp(2.0, 4.0, 1.5), 4.0);
}

TEST(MathUtilTest, DivRemKeepsTheRuntimeSignsAndSurvivesEveryDivisor)
{
    std::int32_t rem = 99;
    EXPECT_EQ(MathUtil::DivRem(7, 2, rem), 3);
    EXPECT_EQ(rem, 1);
    EXPECT_EQ(MathUtil::DivRem(-7, 2, rem), -3);
    EXPECT_EQ(rem, -1);
    EXPECT_EQ(MathUtil::DivRem(7, 0, rem), 0);
    EXPECT_EQ(rem, 7);
    // The single quotient outside the range would trap the CPU; it wraps instead.
    EXPECT_EQ(MathUtil::DivRem(kIntMin, -1, rem), kIntMin);
    EXPECT_EQ(rem, 0);

    std::int64_t lrem = 0;
    EXPECT_EQ(MathUtil::DivRem(std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, lrem),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(MathUtil::DivRem(std::int64_t{-9}, std::int64_t{4}, lrem), -2);
    EXPECT_EQ(lrem, -1);

    std::uint32_t urem = 0;
    EXPECT_EQ(MathUtil::DivRem(std::uint32_t{9}, std::uint32_t{0}, urem), 0u);
    EXPECT_EQ(urem, 9u);

    double drem = 0.0;
    EXPECT_EQ(MathUtil::DivRem(-7.0, 2.0, drem), -4.0);
    EXPECT_EQ(drem, 1.0);
    float frem = 0.0f;
    EXPECT_EQ(MathUtil::DivRem(7.0f, -2.0f, frem), -4.0f);
    EXPECT_EQ(frem, -1.0f);
}

TEST(MathUtilTest, PowIntIsOneForNonPositivePowersAndWraps)
{
    struct Case {
        std::int32_t value, pow, expected;
    };
    const Case cases[] = {
        {2, 10, 1024}, {3, 0, 1}, {3, -3, 1}, {-2, 3, -8}, {2, 31, kIntMin}, {2, 32, 0}, {7, 13, -1895237401},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << "^" << c.pow);
        EXPECT_EQ(MathUtil::PowInt(c.value, c.pow), c.expected);
    }
}

TEST(MathUtilTest, PercentBetweenBoundsHandlesEqualAndReversedBounds)
{
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2.0f, 2.0f, 2.0f), 1.0f);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2.0f, 2.0f, 1.9f), 0.0f);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(10.0f, 0.0f, 2.5f), 0.75f);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(0.0f, 10.0f, 20.0f), 1.0f);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(0.0f, 10.0f, -5.0f), 0.0f);
    EXPECT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0.0f, 10.0f, 5.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0.0f, 10.0f, 50.0f, 100.0f, 200.0f), 200.0f);
}

TEST(MathUtilTest, BezierAndSquaredDistance)
{
    const engine::Vector3 start{0.0f, 0.0f, 0.0f};
    const engine::Vector3 middle{1.0f, 2.0f, 0.0f};
    const engine::Vector3 end{2.0f, 0.0f, 0.0f};
    EXPECT_TRUE(engine::exactly_equal(MathUtil::Calc_Bezier(start, middle, end, 0.5f), {1.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(engine::exactly_equal(MathUtil::Calc_Bezier(start, middle, end, 2.0f), {4.0f, -8.0f, 0.0f}));
    EXPECT_EQ(MathUtil::SqrDistance({1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}), 14.0f);
}

}  // namespace
}  // namespace Kavendro::Util
