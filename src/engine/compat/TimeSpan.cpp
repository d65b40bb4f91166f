/*
 * Builds tick counts from floating-point or whole-number parts, adds and subtracts them, and
 * prints them. The double factories share one scaling helper, which settles NaN and range before
 * it casts; from_parts and the binary operators go through saturating integer helpers instead.
 * Results outside the 64-bit range therefore stop at its ends rather than wrap.
 */
#include "engine/compat/TimeSpan.h"

#include <cmath>

namespace engine::compat {
namespace {

TimeSpan from_scaled(double value, double ticks_per_unit) noexcept
{
    const double ticks = value * ticks_per_unit;
    // NaN fails both range tests below, so without this check it would reach the cast, where the
    // conversion is undefined.
    if (std::isnan(ticks)) {
        return TimeSpan::zero();
    }
    // The bound is 2^63 itself because the largest int64 has no exact double. The lower test is
    // strict, since -2^63 is a valid tick count.
    if (ticks >= 9223372036854775808.0) {
        return TimeSpan::max_value();
    }
    if (ticks < -9223372036854775808.0) {
        return TimeSpan::min_value();
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::int64_t saturating_add(std::int64_t a, std::int64_t b) noexcept
{
    std::int64_t result = 0;
    // Addition overflows only when both operands have the same sign, so the sign of b alone tells
    // which end was passed.
    if (__builtin_add_overflow(a, b, &result)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return result;
}

std::int64_t saturating_mul(std::int64_t a, std::int64_t b) noexcept
{
    std::int64_t result = 0;
    // A zero operand cannot overflow, so the two signs are enough to choose the end.
    if (__builtin_mul_overflow(a, b, &result)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
    }
    return result;
}

// Takes 0 to 99 only; a larger value would push the first character past '9'.
void append_two_digits(std::string& out, std::int64_t value)
{
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

}  // namespace

TimeSpan TimeSpan::from_days(double days) noexcept
{
    return from_scaled(days, static_cast<double>(ticks_per_day));
}

TimeSpan TimeSpan::from_hours(double hours) noexcept
{
    return from_scaled(hours, static_cast<double>(ticks_per_hour));
}

TimeSpan TimeSpan::from_minutes(double minutes) noexcept
{
    return from_scaled(minutes, static_cast<double>(ticks_per_minute));
}

TimeSpan TimeSpan::from_seconds(double seconds) noexcept
{
    return from_scaled(seconds, static_cast<double>(ticks_per_second));
}

TimeSpan TimeSpan::from_milliseconds(double milliseconds) noexcept
{
    return from_scaled(milliseconds, static_cast<double>(ticks_per_millisecond));
}

TimeSpan TimeSpan::from_parts(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                              std::int64_t milliseconds) noexcept
{
    // Parts of opposite sign offset each other: 1 day and -1 hour give 864,000,000,000 -
    // 36,000,000,000 ticks, which is 23 hours.
    std::int64_t total = saturating_mul(days, ticks_per_day);
    total = saturating_add(total, saturating_mul(hours, ticks_per_hour));
    total = saturating_add(total, saturating_mul(minutes, ticks_per_minute));
    total = saturating_add(total, saturating_mul(seconds, ticks_per_second));
    total = saturating_add(total, saturating_mul(milliseconds, ticks_per_millisecond));
    return TimeSpan(total);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const noexcept
{
    return TimeSpan(saturating_add(ticks_, other.ticks_));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const noexcept
{
    // The minimum has no positive counterpart, so it cannot be negated for the addition below.
    // Taken from zero or more, the true difference lies past the maximum; taken from a negative
    // count it fits, as -1 minus the minimum is exactly the maximum.
    if (other.ticks_ == std::numeric_limits<std::int64_t>::min()) {
        return ticks_ >= 0 ? max_value() : TimeSpan(ticks_ - other.ticks_);
    }
    return TimeSpan(saturating_add(ticks_, -other.ticks_));
}

TimeSpan TimeSpan::operator-() const noexcept
{
    if (ticks_ == std::numeric_limits<std::int64_t>::min()) {
        return max_value();
    }
    return TimeSpan(-ticks_);
}

std::string TimeSpan::to_string() const
{
    std::string out;
    // Work on the magnitude in unsigned so the minimum value has one too.
    const bool negative = ticks_ < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const auto per_day = static_cast<std::uint64_t>(ticks_per_day);
    const std::uint64_t whole_days = magnitude / per_day;
    // Less than one day remains, so the value fits a signed type and the hours stay within 0 to
    // 23.
    const auto rest = static_cast<std::int64_t>(magnitude % per_day);
    if (negative) {
        out.push_back('-');
    }
    if (whole_days != 0) {
        out += std::to_string(whole_days);
        out.push_back('.');
    }
    append_two_digits(out, rest / ticks_per_hour);
    out.push_back(':');
    append_two_digits(out, (rest / ticks_per_minute) % 60);
    out.push_back(':');
    append_two_digits(out, (rest / ticks_per_second) % 60);
    const std::int64_t fraction = rest % ticks_per_second;
    // The fraction is below 10,000,000, so it has at most seven digits and the padding count
    // cannot go negative. 5 ms is 50,000 ticks: five digits after two zeros, ".0050000".
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        out.push_back('.');
        out.append(7 - digits.size(), '0');
        out += digits;
    }
    return out;
}

}  // namespace engine::compat
