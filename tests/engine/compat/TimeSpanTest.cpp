/*
 * Checks TimeSpan, a signed count of 100-nanosecond ticks: its text form, creation from doubles
 * and parts, signed components and totals, and arithmetic. Results beyond the range are expected
 * to stop at max_value or min_value instead of wrapping.
 */
#include "engine/compat/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::compat {
namespace {

TEST(TimeSpanTest, ConstantFormText)
{
    struct Case {
        TimeSpan span;
        std::string_view expected;
    };
    // Days appear when there is at least one, so 25 hours reads 1.01:00:00, and a non-zero
    // fraction has seven digits, one per tick place. The minimum is one tick larger in magnitude
    // than the maximum, so it cannot be formatted by simply negating it.
    const Case cases[] = {
        {TimeSpan::zero(), "00:00:00"},
        {TimeSpan::from_parts(1, 12, 0, 0), "1.12:00:00"},
        {TimeSpan::from_seconds(-90), "-00:01:30"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::from_parts(0, 12, 34, 56, 789), "12:34:56.7890000"},
        {TimeSpan::from_parts(0, 25, 0, 0), "1.01:00:00"},
        {TimeSpan::max_value(), "10675199.02:48:05.4775807"},
        {TimeSpan::min_value(), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.span.to_string(), c.expected);
    }
}

TEST(TimeSpanTest, FromDoublesKeepsTicksAndSaturates)
{
    EXPECT_EQ(TimeSpan::from_seconds(1.5).ticks(), 15'000'000);
    // 0.00015 ms is 1.5 ticks, and the part below a whole tick is dropped.
    EXPECT_EQ(TimeSpan::from_milliseconds(0.00015).ticks(), 1);
    EXPECT_EQ(TimeSpan::from_minutes(-2).ticks(), -2 * TimeSpan::ticks_per_minute);
    EXPECT_EQ(TimeSpan::from_days(0.5), TimeSpan::from_hours(12));
    // NaN and out-of-range doubles need handling before the conversion, because casting them to an
    // integer is undefined.
    EXPECT_EQ(TimeSpan::from_seconds(std::nan("")), TimeSpan::zero());
    EXPECT_EQ(TimeSpan::from_seconds(1e300), TimeSpan::max_value());
    EXPECT_EQ(TimeSpan::from_days(-1e300), TimeSpan::min_value());
}

TEST(TimeSpanTest, ComponentsAndTotalsCarryTheSign)
{
    const TimeSpan span = TimeSpan::from_parts(0, -1, -2, -3, -400);
    EXPECT_EQ(span.hours(), -1);
    EXPECT_EQ(span.minutes(), -2);
    EXPECT_EQ(span.seconds(), -3);
    EXPECT_EQ(span.milliseconds(), -400);
    // The parts add up to -(3600 + 120 + 3 + 0.4) seconds.
    EXPECT_DOUBLE_EQ(span.total_seconds(), -3723.4);
    EXPECT_DOUBLE_EQ(TimeSpan::from_parts(2, 6, 0, 0).total_days(), 2.25);
    EXPECT_DOUBLE_EQ(TimeSpan::from_seconds(90).total_minutes(), 1.5);
}

TEST(TimeSpanTest, ArithmeticSaturatesAtTheEnds)
{
    EXPECT_EQ(TimeSpan::from_seconds(1) + TimeSpan::from_seconds(2), TimeSpan::from_seconds(3));
    EXPECT_EQ(TimeSpan::from_seconds(1) - TimeSpan::from_seconds(2), TimeSpan::from_seconds(-1));
    EXPECT_EQ(TimeSpan::max_value() + TimeSpan(1), TimeSpan::max_value());
    EXPECT_EQ(TimeSpan::min_value() - TimeSpan(1), TimeSpan::min_value());
    // Negating the minimum would need one tick more than the maximum, so the result saturates, as
    // it does for unary minus.
    EXPECT_EQ(TimeSpan(0) - TimeSpan::min_value(), TimeSpan::max_value());
    EXPECT_EQ(-TimeSpan::min_value(), TimeSpan::max_value());
    EXPECT_LT(TimeSpan(-1), TimeSpan(0));
}

}  // namespace
}  // namespace engine::compat
