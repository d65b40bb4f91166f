/*
 * Converts between 100-ns tick counts and calendar fields, and between those and text. Reading a
 * date goes through civil_from_ticks, which splits the day number into year, month and day;
 * building one goes through from_ymdhms, which checks the fields before days_from_civil turns them
 * back into a day number. format walks a pattern and writes text, while parse_exact walks a
 * pattern and the text side by side and hands the collected fields to from_ymdhms.
 * parse_round_trip reuses parse_exact for the fixed part and reads the fraction and offset itself.
 * The helpers share only constant tables.
 */
#include "engine/compat/DateTime.h"

#include <array>
#include <cstdlib>

namespace engine::compat {
namespace {

// Each longer cycle is built from the shorter one with a leap-day correction: a century is 25
// four-year groups less one day (25 * 1461 - 1), and 400 years are four centuries plus one day (4
// * 36524 + 1).
constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;
constexpr std::int64_t kDaysPerYear = 365;

// Days before each month, indexed by month - 1. The thirteenth entry is the length of the year; it
// gives December its length and stops the month search in civil_from_ticks.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Indexed by the DayOfWeek value, so the order must match that enum, Sunday first.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January", "February", "March",     "April",
                                                          "May",     "June",     "July",      "August",
                                                          "September", "October", "November", "December"};

struct CivilDate {
    int year;
    int month;
    int day;
    int day_of_year;  // 1-based
};

// Peels off 400-, 100-, 4- and 1-year cycles in turn, leaving in n the zero-based day within the
// year. Needs non-negative ticks, which the DateTime constructor ensures by clamping.
CivilDate civil_from_ticks(std::int64_t ticks)
{
    std::int64_t n = ticks / TimeSpan::ticks_per_day;
    const std::int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    std::int64_t y100 = n / kDaysPer100Years;
    // The last day of a 400-year cycle divides out as a fifth century, so it is put back into the
    // fourth. For 2000-12-31, n is 146096 here and 146096 / 36524 is 4; with y100 = 3 the rest
    // works out to day 366 of 2000.
    if (y100 == 4) {
        y100 = 3;
    }
    n -= y100 * kDaysPer100Years;
    const std::int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    std::int64_t y1 = n / kDaysPerYear;
    // The same correction for the last day of a leap year: 1460 / 365 is 4, but the day belongs to
    // the fourth year, as its index 365.
    if (y1 == 4) {
        y1 = 3;
    }
    n -= y1 * kDaysPerYear;
    // y1 == 3 is a year divisible by 4. With y4 == 24 it is also a century year, which is leap
    // only as the last one of the 400-year cycle (y100 == 3): 2000 is, 1900 is not.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& days_to_month = leap ? kDaysToMonth366 : kDaysToMonth365;
    int month = 1;
    // Ends by month 12 at the latest, because n is always below the table's last entry.
    while (n >= days_to_month[static_cast<std::size_t>(month)]) {
        ++month;
    }
    CivilDate date{};
    date.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    date.month = month;
    date.day = static_cast<int>(n - days_to_month[static_cast<std::size_t>(month - 1)] + 1);
    date.day_of_year = static_cast<int>(n + 1);
    return date;
}

// The year bounds keep the resulting ticks within 0..max_ticks, so the constructor never has to
// clamp a date that passed this check.
bool valid_date(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= DateTime::days_in_month(year, month);
}

// Days from 0001-01-01 to the given date, the inverse of civil_from_ticks. Expects a date that
// valid_date accepted, since the month indexes the table unchecked.
std::int64_t days_from_civil(int year, int month, int day)
{
    const auto& days_to_month = DateTime::is_leap_year(year) ? kDaysToMonth366 : kDaysToMonth365;
    const std::int64_t y = year - 1;
    // The leap days of all completed years are counted by the three divisions. For 2000-03-01, y
    // is 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179.
    return y * 365 + y / 4 - y / 100 + y / 400 + days_to_month[static_cast<std::size_t>(month - 1)] + day - 1;
}

// Pads but never cuts: 7 with width 2 gives "07", 2024 with width 3 stays "2024". A minus sign
// would count as a digit, so callers pass non-negative values.
void append_padded(std::string& out, std::int64_t value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

// For an offset of minus five and a half hours, form 1 writes "-5", form 2 "-05" and form 3
// "-05:30". The sign is taken off first so that the divisions work on the magnitude; a zero offset
// gets '+'.
void append_offset(std::string& out, TimeSpan offset, int form)
{
    const bool negative = offset.ticks() < 0;
    const std::int64_t magnitude = std::llabs(offset.ticks());
    out.push_back(negative ? '-' : '+');
    const std::int64_t hours = magnitude / TimeSpan::ticks_per_hour;
    const std::int64_t minutes = (magnitude / TimeSpan::ticks_per_minute) % 60;
    if (form == 1) {
        out += std::to_string(hours);
        return;
    }
    append_padded(out, hours, 2);
    if (form >= 3) {
        out.push_back(':');
        append_padded(out, minutes, 2);
    }
}

// Length of the run of equal characters starting at pos, at least 1. pos must lie inside the
// pattern.
std::size_t repeat_count(std::string_view pattern, std::size_t pos)
{
    std::size_t count = 1;
    while (pos + count < pattern.size() && pattern[pos + count] == pattern[pos]) {
        ++count;
    }
    return count;
}

std::string_view expand_standard(std::string_view pattern)
{
    if (pattern.empty()) {
        return DateTime::invariant_general;
    }
    if (pattern.size() != 1) {
        return pattern;
    }
    switch (pattern[0]) {
    case 'o':
    case 'O':
        return DateTime::round_trip;
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return DateTime::invariant_general;
    // An unknown single letter is left to be read as a custom pattern, so "H" gives the bare hour.
    default:
        return pattern;
    }
}

// Reads exactly `min..max` digits at `pos`.
bool read_digits(std::string_view text, std::size_t& pos, std::size_t min, std::size_t max, int& value)
{
    // Greedy up to max. pos moves only on success, but value is overwritten even on failure.
    // Callers ask for at most 7 digits, so the int cannot overflow.
    std::size_t count = 0;
    value = 0;
    while (count < max && pos + count < text.size() && text[pos + count] >= '0' && text[pos + count] <= '9') {
        value = value * 10 + (text[pos + count] - '0');
        ++count;
    }
    if (count < min) {
        return false;
    }
    pos += count;
    return true;
}

}  // namespace

bool DateTime::is_leap_year(int year) noexcept
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::days_in_month(int year, int month) noexcept
{
    if (month < 1 || month > 12) {
        return 0;
    }
    const auto& days_to_month = is_leap_year(year) ? kDaysToMonth366 : kDaysToMonth365;
    const auto index = static_cast<std::size_t>(month);
    // Difference of neighbouring running totals: February 2024 is 60 - 31 = 29.
    return days_to_month[index] - days_to_month[index - 1];
}

std::optional<DateTime> DateTime::from_ymdhms(int year, int month, int day, int hour, int minute, int second,
                                              int millisecond, DateTimeKind kind)
{
    if (!valid_date(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0
        || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t ticks = days_from_civil(year, month, day) * TimeSpan::ticks_per_day
        + hour * TimeSpan::ticks_per_hour + minute * TimeSpan::ticks_per_minute
        + second * TimeSpan::ticks_per_second + millisecond * TimeSpan::ticks_per_millisecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::date() const noexcept
{
    // Ticks start at a midnight and are never negative, so the remainder is exactly the time since
    // midnight.
    return DateTime(ticks_ - ticks_ % TimeSpan::ticks_per_day, kind_);
}

TimeSpan DateTime::time_of_day() const noexcept
{
    return TimeSpan(ticks_ % TimeSpan::ticks_per_day);
}

// Each of the calendar getters repeats the whole cycle split; code that needs several fields does
// better to call civil_from_ticks once, as format does.
int DateTime::year() const noexcept
{
    return civil_from_ticks(ticks_).year;
}

int DateTime::month() const noexcept
{
    return civil_from_ticks(ticks_).month;
}

int DateTime::day() const noexcept
{
    return civil_from_ticks(ticks_).day;
}

int DateTime::day_of_year() const noexcept
{
    return civil_from_ticks(ticks_).day_of_year;
}

DayOfWeek DateTime::day_of_week() const noexcept
{
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TimeSpan::ticks_per_day + 1) % 7);
}

int DateTime::hour() const noexcept
{
    // Counts whole hours since year 1 and keeps the remainder within the day; minute, second and
    // millisecond work the same way with their own units.
    return static_cast<int>((ticks_ / TimeSpan::ticks_per_hour) % 24);
}

int DateTime::minute() const noexcept
{
    return static_cast<int>((ticks_ / TimeSpan::ticks_per_minute) % 60);
}

int DateTime::second() const noexcept
{
    return static_cast<int>((ticks_ / TimeSpan::ticks_per_second) % 60);
}

int DateTime::millisecond() const noexcept
{
    return static_cast<int>((ticks_ / TimeSpan::ticks_per_millisecond) % 1000);
}

DateTime DateTime::operator+(TimeSpan span) const noexcept
{
    // ticks_ is at most max_ticks, far from the int64 limits, so only the span can overflow.
    if (span.ticks() > max_ticks - ticks_) {
        return DateTime(max_ticks, kind_);
    }
    // ticks_ is never negative, so negating it cannot overflow. Comparing before adding keeps the
    // sum below from leaving the range.
    if (span.ticks() < -ticks_) {
        return DateTime(0, kind_);
    }
    return DateTime(ticks_ + span.ticks(), kind_);
}

DateTime DateTime::operator-(TimeSpan span) const noexcept
{
    return *this + (-span);
}

// The printed fields come from the stored ticks as they are; utc_offset is never added to them and
// only shows up in the "K" and "z" text.
std::string DateTime::format(std::string_view pattern, TimeSpan utc_offset) const
{
    pattern = expand_standard(pattern);
    const CivilDate date = civil_from_ticks(ticks_);
    const int hour24 = hour();
    // Ticks within the second, 0..9999999, which is seven decimal digits.
    const std::int64_t fraction = ticks_ % TimeSpan::ticks_per_second;
    const TimeSpan zone = kind_ == DateTimeKind::Utc ? TimeSpan::zero() : utc_offset;

    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        const std::size_t count = repeat_count(pattern, i);
        const int n = static_cast<int>(count);
        switch (c) {
        case 'd':
            if (n <= 2) {
                append_padded(out, date.day, n);
            } else {
                const std::string_view name = kDayNames[static_cast<std::size_t>(day_of_week())];
                // The three-letter form is a prefix of the full name, such as "Wed"; four or more
                // letters give the whole name.
                out += n == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'M':
            if (n <= 2) {
                append_padded(out, date.month, n);
            } else {
                const std::string_view name = kMonthNames[static_cast<std::size_t>(date.month - 1)];
                out += n == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'y':
            if (n <= 2) {
                // In 2005, "y" gives "5" and "yy" gives "05". Longer runs print the full year,
                // padded to the length of the run.
                append_padded(out, date.year % 100, n);
            } else {
                append_padded(out, date.year, n);
            }
            break;
        case 'h':
            // Hours 0 and 12 both show as 12 on a 12-hour clock; 13 shows as 1.
            append_padded(out, hour24 % 12 == 0 ? 12 : hour24 % 12, n >= 2 ? 2 : 1);
            break;
        case 'H':
            append_padded(out, hour24, n >= 2 ? 2 : 1);
            break;
        case 'm':
            append_padded(out, minute(), n >= 2 ? 2 : 1);
            break;
        case 's':
            append_padded(out, second(), n >= 2 ? 2 : 1);
            break;
        case 'f':
        case 'F': {
            const int digits = n > 7 ? 7 : n;
            std::int64_t value = fraction;
            // Drops the digits beyond the requested precision without rounding: 1239999 with "fff"
            // becomes 123. Padding afterwards restores leading zeros, so 50000 ticks give "005".
            for (int k = digits; k < 7; ++k) {
                value /= 10;
            }
            std::string text;
            append_padded(text, value, digits);
            if (c == 'F') {
                while (!text.empty() && text.back() == '0') {
                    text.pop_back();
                }
                // An all-zero "F" fraction also drops the point before it.
                if (text.empty() && !out.empty() && out.back() == '.') {
                    out.pop_back();
                }
            }
            out += text;
            break;
        }
        case 't': {
            const std::string_view designator = hour24 < 12 ? "AM" : "PM";
            out += n == 1 ? designator.substr(0, 1) : designator;
            break;
        }
        case 'K':
            // An unspecified kind writes nothing, so the text makes no claim about the zone.
            if (kind_ == DateTimeKind::Utc) {
                out.push_back('Z');
            } else if (kind_ == DateTimeKind::Local) {
                append_offset(out, utc_offset, 3);
            }
            break;
        case 'z':
            append_offset(out, zone, n >= 3 ? 3 : n);
            break;
        case 'g':
            out += "A.D.";
            break;
        case '\'':
        case '"': {
            // An unclosed quote takes the rest of the pattern as literal. The index is set by
            // hand, since adding the run length would misread an empty pair of quotes as one
            // token.
            const std::size_t end = pattern.find(c, i + 1);
            const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
            out.append(pattern.substr(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        case '\\':
            if (i + 1 < pattern.size()) {
                out.push_back(pattern[i + 1]);
            }
            i += 2;
            continue;
        case '%':
            // Writes nothing itself. It makes a one-letter custom pattern two characters long, so
            // "%d" gets past expand_standard and prints the day instead of the short date.
            ++i;
            continue;
        default:
            out.push_back(c);
            ++i;
            continue;
        }
        // Skips the whole run, even where it is longer than the widest form of the token.
        i += count;
    }
    return out;
}

std::optional<DateTime> DateTime::parse_exact(std::string_view text, std::string_view pattern, DateTimeKind kind)
{
    // Fields the pattern doesn't mention keep these defaults, so a time-only pattern gives a time
    // on 0001-01-01.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;
    // -1 means not seen, which the 12-hour check after the loop relies on.
    int hour12 = -1;
    int designator = -1;  // 0 = AM, 1 = PM
    std::size_t pos = 0;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        const std::size_t count = repeat_count(pattern, i);
        int value = 0;
        switch (c) {
        case 'd':
        case 'M':
        case 'H':
        case 'h':
        case 'm':
        case 's': {
            // A single letter takes a second digit whenever one follows. Only the width is checked
            // here; from_ymdhms rejects values such as month 13. Runs of three or more fail
            // because names are not read.
            if (count > 2 || !read_digits(text, pos, count == 1 ? 1 : 2, 2, value)) {
                return std::nullopt;
            }
            if (c == 'd') {
                day = value;
            } else if (c == 'M') {
                month = value;
            } else if (c == 'H') {
                hour = value;
            } else if (c == 'h') {
                hour12 = value;
            } else if (c == 'm') {
                minute = value;
            } else {
                second = value;
            }
            break;
        }
        case 'y':
            if (count == 2) {
                if (!read_digits(text, pos, 2, 2, value)) {
                    return std::nullopt;
                }
                // The invariant two-digit-year window ends at 2049.
                year = value <= 49 ? 2000 + value : 1900 + value;
            } else if (count == 4) {
                if (!read_digits(text, pos, 4, 4, year)) {
                    return std::nullopt;
                }
            } else {
                return std::nullopt;
            }
            break;
        case 'f': {
            if (count > 7 || !read_digits(text, pos, count, count, value)) {
                return std::nullopt;
            }
            fraction = value;
            // Scales to ticks: "123" read by "fff" becomes 1230000.
            for (std::size_t k = count; k < 7; ++k) {
                fraction *= 10;
            }
            break;
        }
        case 't': {
            if (count != 2 || pos + 2 > text.size()) {
                return std::nullopt;
            }
            const std::string_view word = text.substr(pos, 2);
            if (word == "AM") {
                designator = 0;
            } else if (word == "PM") {
                designator = 1;
            } else {
                return std::nullopt;
            }
            pos += 2;
            break;
        }
        case '\'':
        case '"': {
            const std::size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            const std::string_view literal = pattern.substr(i + 1, end - i - 1);
            // pos never passes the end of the text, and substr shortens its result there, so text
            // that is too short simply compares unequal.
            if (text.substr(pos, literal.size()) != literal) {
                return std::nullopt;
            }
            pos += literal.size();
            i = end + 1;
            continue;
        }
        case '\\':
            if (i + 1 >= pattern.size() || pos >= text.size() || text[pos] != pattern[i + 1]) {
                return std::nullopt;
            }
            ++pos;
            i += 2;
            continue;
        default:
            if (std::string_view("FgKz").find(c) != std::string_view::npos) {
                // A pattern letter this parser does not read; other letters are literals.
                return std::nullopt;
            }
            if (pos >= text.size() || text[pos] != c) {
                return std::nullopt;
            }
            ++pos;
            ++i;
            continue;
        }
        i += count;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    // A 12-hour value and its designator must come together; either one alone is ambiguous and
    // fails. When both are present they replace any hour read by "H".
    if (hour12 >= 0 || designator >= 0) {
        if (hour12 < 0 || designator < 0 || hour12 < 1 || hour12 > 12) {
            return std::nullopt;
        }
        // 12 AM becomes 0, 12 PM becomes 12 and 1 PM becomes 13.
        hour = hour12 % 12 + designator * 12;
    }
    std::optional<DateTime> result = from_ymdhms(year, month, day, hour, minute, second, 0, kind);
    if (!result) {
        return std::nullopt;
    }
    // The fraction is added as ticks because from_ymdhms takes nothing finer than milliseconds. It
    // is under one second, so even the last second of 9999 stays in range.
    return DateTime(result->ticks() + fraction, kind);
}

std::optional<DateTime> DateTime::parse_round_trip(std::string_view text)
{
    // 19 is the length of the fixed part, "yyyy-MM-ddTHH:mm:ss".
    if (text.size() < 19) {
        return std::nullopt;
    }
    std::optional<DateTime> base = parse_exact(text.substr(0, 19), "yyyy-MM-ddTHH:mm:ss");
    if (!base) {
        return std::nullopt;
    }
    std::size_t pos = 19;
    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t digits = 0;
        // Stops after seven digits, the tick precision. An eighth digit is left in the suffix,
        // where it fails as neither "Z" nor a sign.
        while (pos < text.size() && digits < 7 && text[pos] >= '0' && text[pos] <= '9') {
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Pads short fractions to ticks: ".5" becomes 5000000.
        for (; digits < 7; ++digits) {
            fraction *= 10;
        }
    }
    const std::string_view suffix = text.substr(pos);
    DateTime value(base->ticks() + fraction);
    if (suffix.empty()) {
        return value;
    }
    if (suffix == "Z") {
        return value.with_kind(DateTimeKind::Utc);
    }
    if (suffix.size() != 6 || (suffix[0] != '+' && suffix[0] != '-') || suffix[3] != ':') {
        return std::nullopt;
    }
    std::size_t p = 1;
    int hours = 0;
    int minutes = 0;
    if (!read_digits(suffix, p, 2, 2, hours) || suffix[p] != ':') {
        return std::nullopt;
    }
    ++p;
    if (!read_digits(suffix, p, 2, 2, minutes) || hours > 14 || minutes > 59) {
        return std::nullopt;
    }
    const TimeSpan offset = TimeSpan::from_parts(0, hours, minutes, 0);
    const TimeSpan signed_offset = suffix[0] == '-' ? -offset : offset;
    // The text holds local time, which is UTC plus the offset, so the offset is subtracted:
    // 10:00+02:00 becomes 08:00 UTC. Near the ends of the range the subtraction clamps.
    return (value - signed_offset).with_kind(DateTimeKind::Utc);
}

}  // namespace engine::compat
