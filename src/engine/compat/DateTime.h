#pragma once

// A calendar date and time as the managed runtime keeps it: 100-ns ticks since
// 0001-01-01 00:00 in the proleptic Gregorian calendar, plus a kind flag. The
// kind never changes the ticks; it only decides the "K" text and what callers
// do with it. No time-zone database: whoever needs local time passes the
// offset in.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/compat/TimeSpan.h"

namespace engine::compat {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t max_ticks = 3'155'378'975'999'999'999;

    // Common patterns, all with the invariant "/" and ":" separators.
    static constexpr std::string_view en_us_general = "M/d/yyyy h:mm:ss tt";
    static constexpr std::string_view invariant_general = "MM/dd/yyyy HH:mm:ss";
    static constexpr std::string_view round_trip = "yyyy-MM-ddTHH:mm:ss.fffffffK";

    // The minimum value, 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() noexcept = default;
    // Ticks outside 0..max_ticks are clamped to the range.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) noexcept
        : ticks_(ticks < 0 ? 0 : (ticks > max_ticks ? max_ticks : ticks)), kind_(kind)
    {
    }

    [[nodiscard]] static constexpr DateTime min_value() noexcept { return DateTime(); }
    [[nodiscard]] static constexpr DateTime max_value() noexcept { return DateTime(max_ticks); }

    // None when a field is out of its range (month 13, 30 February, hour 24, ...).
    [[nodiscard]] static std::optional<DateTime> from_ymdhms(int year, int month, int day, int hour = 0,
                                                             int minute = 0, int second = 0, int millisecond = 0,
                                                             DateTimeKind kind = DateTimeKind::Unspecified);

    [[nodiscard]] static bool is_leap_year(int year) noexcept;
    // 0 for a month outside 1..12.
    [[nodiscard]] static int days_in_month(int year, int month) noexcept;

    [[nodiscard]] constexpr std::int64_t ticks() const noexcept { return ticks_; }
    [[nodiscard]] constexpr DateTimeKind kind() const noexcept { return kind_; }
    [[nodiscard]] constexpr DateTime with_kind(DateTimeKind kind) const noexcept { return DateTime(ticks_, kind); }

    // Midnight of the same day, same kind.
    [[nodiscard]] DateTime date() const noexcept;
    [[nodiscard]] TimeSpan time_of_day() const noexcept;
    [[nodiscard]] int year() const noexcept;
    [[nodiscard]] int month() const noexcept;
    [[nodiscard]] int day() const noexcept;
    [[nodiscard]] int day_of_year() const noexcept;
    [[nodiscard]] DayOfWeek day_of_week() const noexcept;
    [[nodiscard]] int hour() const noexcept;
    [[nodiscard]] int minute() const noexcept;
    [[nodiscard]] int second() const noexcept;
    [[nodiscard]] int millisecond() const noexcept;

    // Results beyond the range clamp to min/max instead of throwing.
    [[nodiscard]] DateTime operator+(TimeSpan span) const noexcept;
    [[nodiscard]] DateTime operator-(TimeSpan span) const noexcept;
    [[nodiscard]] TimeSpan operator-(DateTime other) const noexcept { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) noexcept { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) noexcept { return *this = *this - span; }

    // Compares the ticks only, whatever the kinds, as the runtime does.
    [[nodiscard]] constexpr bool operator==(const DateTime& other) const noexcept { return ticks_ == other.ticks_; }
    [[nodiscard]] constexpr auto operator<=>(const DateTime& other) const noexcept { return ticks_ <=> other.ticks_; }

    // Invariant-culture text. Standard one-letter formats: "o"/"O" (round trip),
    // "s", "u", "d", "D", "t", "T", "g", "G"; the empty format is "G". Anything
    // else is a custom pattern: d dd ddd dddd, M MM MMM MMMM, y yy yyy yyyy,
    // h hh H HH, m mm, s ss, f..fffffff, F..FFFFFFF, t tt, K, z zz zzz, g,
    // ":" "/", quoted literals and "\" escapes. `utc_offset` is the local
    // offset used by "K" for local values and by "z" for non-UTC values.
    [[nodiscard]] std::string format(std::string_view pattern = {}, TimeSpan utc_offset = {}) const;

    // Exact parse: the whole text must match the pattern, each numeric field
    // with the width its token asks (two digits for "MM", four for "yyyy"; one
    // or two for "M"), no surrounding white space. Supported tokens: d dd M MM
    // yy yyyy H HH h hh m mm s ss f..fffffff tt, separators and literals.
    [[nodiscard]] static std::optional<DateTime> parse_exact(std::string_view text, std::string_view pattern,
                                                             DateTimeKind kind = DateTimeKind::Unspecified);

    // The round-trip form "yyyy-MM-ddTHH:mm:ss[.f{1,7}][Z|+hh:mm|-hh:mm]".
    // "Z" gives a UTC value; an offset is applied and also gives a UTC value;
    // no suffix gives an unspecified value.
    [[nodiscard]] static std::optional<DateTime> parse_round_trip(std::string_view text);

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine::compat
