/*
 * Wraps one signed 64-bit tick count, the only state, and derives both the component and the total
 * views from it on demand. Factories scale their input to ticks, and the operators return new
 * spans, so a value changes only through assignment or the compound operators. Comparison works on
 * the same count.
 */
#pragma once

// A signed duration in 100-ns ticks, with the managed runtime's arithmetic and
// its invariant "c" text.

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace engine::compat {

class TimeSpan {
public:
    // One tick is 100 ns, so a millisecond holds 10,000. The units from the minute up are built
    // from the second and must stay exact multiples of it for the component getters to agree.
    static constexpr std::int64_t ticks_per_millisecond = 10'000;
    static constexpr std::int64_t ticks_per_second = 10'000'000;
    static constexpr std::int64_t ticks_per_minute = 60 * ticks_per_second;
    static constexpr std::int64_t ticks_per_hour = 60 * ticks_per_minute;
    static constexpr std::int64_t ticks_per_day = 24 * ticks_per_hour;

    constexpr TimeSpan() noexcept = default;
    // Explicit, so a bare integer in some other unit cannot silently become a duration.
    constexpr explicit TimeSpan(std::int64_t ticks) noexcept : ticks_(ticks) {}

    [[nodiscard]] static constexpr TimeSpan zero() noexcept { return TimeSpan(0); }
    [[nodiscard]] static constexpr TimeSpan max_value() noexcept
    {
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    }
    // Lies one tick further from zero than max_value(), which is why negation and subtraction
    // treat it separately.
    [[nodiscard]] static constexpr TimeSpan min_value() noexcept
    {
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    }
    [[nodiscard]] static constexpr TimeSpan from_ticks(std::int64_t ticks) noexcept { return TimeSpan(ticks); }

    // Exact to the tick (truncated toward zero). NaN gives zero; values beyond
    // the range saturate instead of throwing.
    [[nodiscard]] static TimeSpan from_days(double days) noexcept;
    [[nodiscard]] static TimeSpan from_hours(double hours) noexcept;
    [[nodiscard]] static TimeSpan from_minutes(double minutes) noexcept;
    [[nodiscard]] static TimeSpan from_seconds(double seconds) noexcept;
    [[nodiscard]] static TimeSpan from_milliseconds(double milliseconds) noexcept;
    // Whole parts, which may be of any sign and beyond their usual range.
    [[nodiscard]] static TimeSpan from_parts(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                                             std::int64_t seconds, std::int64_t milliseconds = 0) noexcept;

    [[nodiscard]] constexpr std::int64_t ticks() const noexcept { return ticks_; }

    // Components, each with the sign of the whole span.
    [[nodiscard]] constexpr std::int64_t days() const noexcept { return ticks_ / ticks_per_day; }
    // Division truncates toward zero and % keeps the sign of its left operand, so -90 minutes
    // reads as -1 hour and -30 minutes. The remainder stays within -23 to 23, which makes the
    // narrowing to int lossless.
    [[nodiscard]] constexpr int hours() const noexcept
    {
        return static_cast<int>((ticks_ / ticks_per_hour) % 24);
    }
    [[nodiscard]] constexpr int minutes() const noexcept
    {
        return static_cast<int>((ticks_ / ticks_per_minute) % 60);
    }
    [[nodiscard]] constexpr int seconds() const noexcept
    {
        return static_cast<int>((ticks_ / ticks_per_second) % 60);
    }
    [[nodiscard]] constexpr int milliseconds() const noexcept
    {
        return static_cast<int>((ticks_ / ticks_per_millisecond) % 1000);
    }

    // The total getters express the whole span in one unit, fraction included: 36 hours give 1.5
    // here, while days() gives 1. Counts beyond 2^53 ticks, about 28 years, may be rounded by the
    // conversion to double.
    [[nodiscard]] double total_days() const noexcept { return static_cast<double>(ticks_) / ticks_per_day; }
    [[nodiscard]] double total_hours() const noexcept { return static_cast<double>(ticks_) / ticks_per_hour; }
    [[nodiscard]] double total_minutes() const noexcept
    {
        return static_cast<double>(ticks_) / ticks_per_minute;
    }
    [[nodiscard]] double total_seconds() const noexcept
    {
        return static_cast<double>(ticks_) / ticks_per_second;
    }
    [[nodiscard]] double total_milliseconds() const noexcept
    {
        return static_cast<double>(ticks_) / ticks_per_millisecond;
    }

    // Sums and differences saturate at the range ends.
    [[nodiscard]] TimeSpan operator+(TimeSpan other) const noexcept;
    [[nodiscard]] TimeSpan operator-(TimeSpan other) const noexcept;
    [[nodiscard]] TimeSpan operator-() const noexcept;
    // Built on the binary operator, so it saturates in the same way.
    TimeSpan& operator+=(TimeSpan other) noexcept { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) noexcept { return *this = *this - other; }

    // Orders by signed length, so a negative span sorts before zero; the defaulted form supplies
    // == as well.
    constexpr auto operator<=>(const TimeSpan&) const noexcept = default;

    // The invariant "c" form "[-][d.]hh:mm:ss[.fffffff]".
    [[nodiscard]] std::string to_string() const;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine::compat
