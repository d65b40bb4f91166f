/*
 * Checks a calendar type that counts 100-nanosecond ticks from 0001-01-01 and carries a kind (Utc,
 * Local or Unspecified). The tests go from ticks and calendar fields through arithmetic to
 * formatting and the two parsers. Equality ignores the kind, so wherever the kind matters it is
 * checked on a line of its own. Invalid fields or text give an empty optional, while arithmetic
 * past either end stops at the limit.
 */
#include "engine/compat/DateTime.h"

#include <gtest/gtest.h>

namespace engine::compat {
namespace {

// Builds a date the test expects to be valid. If it isn't, the failure is recorded and a default
// DateTime returned, so the test can continue.
DateTime make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
              DateTimeKind kind = DateTimeKind::Unspecified)
{
    const std::optional<DateTime> value = DateTime::from_ymdhms(year, month, day, hour, minute, second, millisecond, kind);
    EXPECT_TRUE(value.has_value());
    return value.value_or(DateTime());
}

TEST(DateTimeTest, KnownTicks)
{
    EXPECT_EQ(make(1, 1, 1).ticks(), 0);
    // That is 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(make(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(make(2000, 1, 1).ticks(), 630'822'816'000'000'000);
    // One millisecond is 10,000 ticks, so .999 falls 9,999 ticks short of the last tick, .9999999.
    EXPECT_EQ(make(9999, 12, 31, 23, 59, 59, 999).ticks(), DateTime::max_ticks - 9'999);
}

TEST(DateTimeTest, InvalidFieldsGiveNone)
{
    // 2000 is a leap year because it divides by 400; 1900 divides by 100 but not by 400, so it has
    // no 29 February.
    EXPECT_TRUE(DateTime::from_ymdhms(2000, 2, 29).has_value());
    EXPECT_TRUE(DateTime::from_ymdhms(2024, 2, 29).has_value());
    EXPECT_FALSE(DateTime::from_ymdhms(1900, 2, 29).has_value());
    EXPECT_FALSE(DateTime::from_ymdhms(2024, 2, 30).has_value());
    EXPECT_FALSE(DateTime::from_ymdhms(2024, 13, 1).has_value());
    EXPECT_FALSE(DateTime::from_ymdhms(2024, 4, 31).has_value());
    EXPECT_FALSE(DateTime::from_ymdhms(0, 1, 1).has_value());
    EXPECT_FALSE(DateTime::from_ymdhms(10000, 1, 1).has_value());
    // Hour 24 and minute 60 are refused, not rolled over into the next day or hour.
    EXPECT_FALSE(DateTime::from_ymdhms(2024, 1, 1, 24).has_value());
    EXPECT_FALSE(DateTime::from_ymdhms(2024, 1, 1, 0, 60).has_value());
}

TEST(DateTimeTest, CalendarFieldsRoundTripOverTheWholeRange)
{
    // Every 37th day from 0001-01-01 to 9999-12-31 hits every month, leap days and century years.
    const std::int64_t last_day = DateTime::max_ticks / TimeSpan::ticks_per_day;
    for (std::int64_t day = 0; day <= last_day; day += 37) {
        // Thirteen hours put the value inside the day, so the hour must be split off correctly as
        // well. Minutes and below are zero, which lets the four fields passed on rebuild the exact
        // ticks.
        const DateTime value(day * TimeSpan::ticks_per_day + 13 * TimeSpan::ticks_per_hour);
        const std::optional<DateTime> rebuilt =
            DateTime::from_ymdhms(value.year(), value.month(), value.day(), value.hour());
        // ASSERT ends the test at the first bad day; otherwise one calendar error could print a
        // failure in each of nearly 100,000 rounds.
        ASSERT_TRUE(rebuilt.has_value()) << day;
        ASSERT_EQ(rebuilt->ticks(), value.ticks()) << day;
    }
    const DateTime leap_day = make(2000, 2, 29);
    EXPECT_EQ((leap_day + TimeSpan::from_days(1)).month(), 3);
    EXPECT_EQ((leap_day + TimeSpan::from_days(1)).day(), 1);
    EXPECT_EQ(make(2000, 12, 31).day_of_year(), 366);
    // 2100 is not a leap year, so 1 March is day 31 + 28 + 1 = 60.
    EXPECT_EQ(make(2100, 3, 1).day_of_year(), 60);
}

TEST(DateTimeTest, DayOfWeek)
{
    // Tick zero falls on a Monday, which anchors the weekday count for the dates below.
    EXPECT_EQ(make(1, 1, 1).day_of_week(), DayOfWeek::Monday);
    EXPECT_EQ(make(1970, 1, 1).day_of_week(), DayOfWeek::Thursday);
    EXPECT_EQ(make(2000, 2, 29).day_of_week(), DayOfWeek::Tuesday);
    EXPECT_EQ(make(2024, 3, 5).day_of_week(), DayOfWeek::Tuesday);
    EXPECT_EQ(make(2024, 3, 10).day_of_week(), DayOfWeek::Sunday);
}

TEST(DateTimeTest, ArithmeticDateAndComparison)
{
    // 22:30 plus two hours crosses both midnight and the end of the month, giving 1 February
    // 00:30.
    const DateTime start = make(2024, 1, 31, 22, 30, 0, 0, DateTimeKind::Utc);
    const DateTime later = start + TimeSpan::from_hours(2);
    EXPECT_EQ(later.month(), 2);
    EXPECT_EQ(later.day(), 1);
    EXPECT_EQ(later.hour(), 0);
    EXPECT_EQ(later.kind(), DateTimeKind::Utc);
    EXPECT_EQ(later - start, TimeSpan::from_hours(2));
    EXPECT_EQ(later - TimeSpan::from_hours(2), start);
    // The expected date has kind Unspecified and still compares equal, so the next line checks
    // separately that date() kept Utc.
    EXPECT_EQ(later.date(), make(2024, 2, 1));
    EXPECT_EQ(later.date().kind(), DateTimeKind::Utc);
    EXPECT_EQ(start.time_of_day(), TimeSpan::from_parts(0, 22, 30, 0));
    // Kinds do not take part in comparisons.
    EXPECT_EQ(start, start.with_kind(DateTimeKind::Local));
    EXPECT_LT(start, later);
    // Sums that would leave the range stop at its ends instead of wrapping, and a negative tick
    // count becomes the minimum.
    EXPECT_EQ(DateTime::max_value() + TimeSpan(1), DateTime::max_value());
    EXPECT_EQ(DateTime::min_value() - TimeSpan(1), DateTime::min_value());
    EXPECT_EQ(DateTime::min_value() + TimeSpan::max_value(), DateTime::max_value());
    EXPECT_EQ(DateTime(-5), DateTime::min_value());
}

TEST(DateTimeTest, Formats)
{
    // 123 ms is 1,230,000 ticks; with 4567 more the fraction is 1,234,567 ticks, so its seven
    // digits all differ and a lost or shifted one shows.
    const DateTime afternoon(make(2024, 3, 5, 14, 7, 9, 123).ticks() + 4567, DateTimeKind::Utc);
    const DateTime midnight = make(2024, 12, 25);
    const DateTime noon = make(2024, 12, 25, 12);
    const TimeSpan nine_hours = TimeSpan::from_hours(9);
    struct Case {
        DateTime value;
        std::string_view pattern;
        TimeSpan offset;
        std::string_view expected;
    };
    // On the 12-hour clock hour 14 prints as 2 PM, and both midnight and noon print as 12. The "o"
    // pattern ends in Z for Utc, in the given offset for Local and in nothing for Unspecified,
    // even if an offset is passed; -210 minutes becomes -03:30. FFF drops trailing zeros, and the
    // dot too when no digit remains. Quoted or backslashed letters are copied as they are.
    const Case cases[] = {
        {afternoon, DateTime::en_us_general, {}, "3/5/2024 2:07:09 PM"},
        {midnight, DateTime::en_us_general, {}, "12/25/2024 12:00:00 AM"},
        {noon, DateTime::en_us_general, {}, "12/25/2024 12:00:00 PM"},
        {afternoon, DateTime::invariant_general, {}, "03/05/2024 14:07:09"},
        {afternoon, "", {}, "03/05/2024 14:07:09"},
        {afternoon, "yyyy/MM/dd HH:mm:ss", {}, "2024/03/05 14:07:09"},
        {afternoon, "yyyy-MM-dd", {}, "2024-03-05"},
        {afternoon, "mm:ss", {}, "07:09"},
        {afternoon, "o", {}, "2024-03-05T14:07:09.1234567Z"},
        {afternoon.with_kind(DateTimeKind::Local), "o", nine_hours, "2024-03-05T14:07:09.1234567+09:00"},
        {afternoon.with_kind(DateTimeKind::Local), "o", -TimeSpan::from_minutes(210),
         "2024-03-05T14:07:09.1234567-03:30"},
        {afternoon.with_kind(DateTimeKind::Unspecified), "o", nine_hours, "2024-03-05T14:07:09.1234567"},
        {DateTime::max_value(), "o", {}, "9999-12-31T23:59:59.9999999"},
        {DateTime::min_value(), "o", {}, "0001-01-01T00:00:00.0000000"},
        {afternoon, "s", {}, "2024-03-05T14:07:09"},
        {afternoon, "dddd, dd MMMM yyyy", {}, "Tuesday, 05 March 2024"},
        {afternoon, "ddd d MMM yy", {}, "Tue 5 Mar 24"},
        {afternoon, "HH:mm:ss.fff", {}, "14:07:09.123"},
        {midnight, "HH:mm:ss.FFF", {}, "00:00:00"},
        {afternoon, "'Day' d \\o\\f M", {}, "Day 5 of 3"},
        {afternoon.with_kind(DateTimeKind::Local), "zzz|zz|z", nine_hours, "+09:00|+09|+9"},
        {make(5, 6, 7), "yyyy-MM-dd", {}, "0005-06-07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.value.format(c.pattern, c.offset), c.expected);
    }
}

TEST(DateTimeTest, ExactParse)
{
    const std::optional<DateTime> parsed = DateTime::parse_exact("2024/03/05/09/30", "yyyy/MM/dd/HH/mm");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, make(2024, 3, 5, 9, 30));
    EXPECT_EQ(parsed->kind(), DateTimeKind::Unspecified);

    EXPECT_EQ(DateTime::parse_exact("2024-03-05", "yyyy-MM-dd"), make(2024, 3, 5));
    EXPECT_EQ(DateTime::parse_exact("3/5/2024 2:07:09 PM", DateTime::en_us_general), make(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(DateTime::parse_exact("12/25/2024 12:00:00 AM", DateTime::en_us_general), make(2024, 12, 25));
    // The pattern has no date part, so the date falls back to 0001-01-01 and the ticks are the
    // time of day alone.
    EXPECT_EQ(DateTime::parse_exact("14:07:09.1234567", "HH:mm:ss.fffffff")->ticks(),
              TimeSpan::from_parts(0, 14, 7, 9).ticks() + 1'234'567);

    // The match is strict: two-digit fields need both digits, separators must agree, and blanks at
    // either end or extra digits fail. Well-formed text still fails if the date doesn't exist, as
    // with 30 February.
    for (std::string_view bad : {"2024/3/5/9/30", "2024-03-05 09:30", "2024/13/01/00/00", "2024/02/30/00/00",
                                 "2024/03/05/24/00", "", " 2024/03/05/09/30", "2024/03/05/09/30 ", "2024/03/05/09/3x",
                                 "02024/03/05/09/30"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::parse_exact(bad, "yyyy/MM/dd/HH/mm").has_value());
    }
    // The month comes first in this pattern, so 13 is out of range; below, 13 is no hour on a
    // 12-hour clock.
    EXPECT_FALSE(DateTime::parse_exact("13/5/2024 1:00:00 PM", DateTime::en_us_general).has_value());
    EXPECT_FALSE(DateTime::parse_exact("3/5/2024 13:00:00 PM", DateTime::en_us_general).has_value());
}

TEST(DateTimeTest, RoundTripParse)
{
    const DateTime expected(make(2025, 1, 31, 8, 15, 2).ticks() + 1'234'567, DateTimeKind::Utc);

    const std::optional<DateTime> utc = DateTime::parse_round_trip("2025-01-31T08:15:02.1234567Z");
    ASSERT_TRUE(utc.has_value());
    EXPECT_EQ(*utc, expected);
    EXPECT_EQ(utc->kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc->format("o"), "2025-01-31T08:15:02.1234567Z");

    // 17:15 at +09:00 is 08:15 in UTC. The offset is applied and the result marked Utc, so the
    // original offset isn't kept.
    const std::optional<DateTime> offset = DateTime::parse_round_trip("2025-01-31T17:15:02.1234567+09:00");
    ASSERT_TRUE(offset.has_value());
    EXPECT_EQ(*offset, expected);
    EXPECT_EQ(offset->kind(), DateTimeKind::Utc);

    // A short fraction is read as a decimal: .5 is half a second, or 500 ms, not 5 ticks. Without
    // a zone the kind stays Unspecified.
    const std::optional<DateTime> plain = DateTime::parse_round_trip("2025-01-31T08:15:02.5");
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(plain->millisecond(), 500);

    // Refused in turn: a dot with no digits, a blank in place of T, an offset without its colon,
    // an eighth fraction digit and a date with no time.
    for (std::string_view bad : {"2025-01-31T08:15:02.Z", "2025-01-31 08:15:02Z", "2025-01-31T08:15:02+0900",
                                 "2025-01-31T08:15:02.12345678Z", "2025-01-31", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTime::parse_round_trip(bad).has_value());
    }
}

}  // namespace
}  // namespace engine::compat
