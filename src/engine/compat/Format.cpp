/*
 * Turns numbers, composite templates, vectors and colours into invariant text, and reads numbers,
 * vectors and colours back. A number becomes a sign, a digit string and a decimal scale first; one
 * of the layout helpers then rounds that form and writes it, so rounding works on decimal digits
 * and not on binary values. format_args cuts a template into items and sends each valid one
 * through to_text, which picks the integer or floating path by the argument's kind. Parsing checks
 * the grammar before std::from_chars sees the text, and failures come back as an empty optional.
 * The functions share no mutable state.
 */
#include "engine/compat/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <type_traits>
#include <vector>

namespace engine::compat {
namespace {

// A decimal value 0.d1d2d3... x 10^scale. digits never ends in '0'; empty
// digits means zero (then scale is 0).
struct Decimal {
    // Kept apart from the digits, so a zero can still carry a minus sign.
    bool negative = false;
    // Holds the characters '0' to '9' with the most significant first. The layout helpers read
    // positions past the end as '0', which is why trailing zeros can be dropped.
    std::string digits;
    // Number of digits before the decimal point; negative when zeros follow the point first.
    // 123.45 is "12345" with scale 3, and 0.05 is "5" with scale -1.
    int scale = 0;
};

// Significant digits that F, N and custom patterns start from for a double. It is also the least
// digit count at which the default layout may switch to an exponent. The next constant does the
// same for float.
constexpr int kDoublePrecision = 15;
constexpr int kFloatPrecision = 7;

// Restores the two rules of Decimal after digits were cut or copied in. The scale needs no change
// when zeros go, because it counts from the front: "1200" with scale 4 becomes "12" with scale 4.
void trim_trailing_zeros(Decimal& number)
{
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.scale = 0;
    }
}

// Parses to_chars scientific output "[-]d[.ddd]e[+-]XX".
Decimal from_scientific(std::string_view text)
{
    // "1.2345e+02" gives the digits "12345" and the exponent 2, so the scale is 3 and the value
    // reads 0.12345 x 10^3. A minus before zero is kept.
    Decimal number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        number.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') {
            number.digits.push_back(text[i]);
        }
    }
    int exponent = 0;
    if (i < text.size()) {
        ++i;
        std::string_view exp_text = text.substr(i);
        // std::from_chars accepts a leading '-' but not a leading '+', so the plus must go first
        // or the exponent would stay 0.
        if (!exp_text.empty() && exp_text.front() == '+') {
            exp_text.remove_prefix(1);
        }
        std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);
    }
    // Scientific text has one digit before the point while Decimal has none, hence the extra one.
    number.scale = exponent + 1;
    std::size_t leading = 0;
    while (leading < number.digits.size() && number.digits[leading] == '0') {
        ++leading;
    }
    // Zero arrives as nothing but '0' digits. Clearing them makes the trim below reset the scale,
    // which is 1 at this point.
    if (leading == number.digits.size()) {
        number.digits.clear();
    }
    trim_trailing_zeros(number);
    return number;
}

// Shortest digits that read back to the same value.
template <typename T>
Decimal shortest_digits(T value)
{
    char buffer[64];
    // Without a precision argument to_chars picks the fewest digits that round-trip, so 0.1 gives
    // "1e-01" and not the long binary expansion.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return from_scientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// The exact binary value correctly rounded to `precision` significant digits.
template <typename T>
Decimal precise_digits(T value, int precision)
{
    char buffer[128];
    // The to_chars precision counts digits after the point, and one more stands before it. So
    // `precision` must be at least 1, which holds for the callers below.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1);
    return from_scientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

Decimal integer_digits(std::uint64_t magnitude, bool negative)
{
    Decimal number;
    number.negative = negative;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    number.digits.assign(buffer, result.ptr);
    // Taken before the trim, while the digit count still equals the number of integer places: 1200
    // ends as "12" with scale 4.
    number.scale = static_cast<int>(number.digits.size());
    if (magnitude == 0) {
        number.digits.clear();
        number.scale = 0;
    }
    trim_trailing_zeros(number);
    return number;
}

// Keeps the first `pos` digits, rounding half away from zero on the first
// dropped digit. The sign stays, so a negative value may become "-0".
void round_digits(Decimal& number, int pos)
{
    auto& digits = number.digits;
    // The cut lies at least one place above the first digit, so the value is below a tenth of the
    // last kept unit and rounds to zero. 0.0004 with two decimals has scale -3 and pos -1.
    if (pos < 0) {
        digits.clear();
        number.scale = 0;
        return;
    }
    const auto keep = static_cast<std::size_t>(pos);
    // No stored digit is dropped. This also covers zero, whose digit string is empty, and guards
    // the read of digits[keep] below.
    if (keep >= digits.size()) {
        return;
    }
    const bool round_up = digits[keep] >= '5';
    digits.resize(keep);
    if (round_up) {
        std::size_t i = keep;
        // Nines at the end would turn into zeros when the carry passes, so they are dropped
        // instead. "12996" cut to four digits gives "1299", loses both nines and ends as "13" with
        // the same scale.
        while (i > 0 && digits[i - 1] == '9') {
            --i;
        }
        if (i > 0) {
            digits.resize(i);
            ++digits[i - 1];
        } else {
            // The carry ran past the first digit, or pos was 0. The value becomes a single 1 one
            // place higher: 9.996 cut to three digits becomes "1" with scale 2, which is 10.
            // Likewise 0.5 cut at pos 0 becomes 1.
            digits = "1";
            ++number.scale;
        }
    }
    // Cutting can expose zeros, as when "1204" is cut to "120", and can leave nothing at all, in
    // which case the scale must return to 0.
    trim_trailing_zeros(number);
}

// Pads the exponent with zeros to min_digits but does not shorten it. G asks for two digits and E
// for three, giving "E+04" and "E+004" for the same exponent.
void append_exponent(std::string& out, int exponent, char exp_char, int min_digits)
{
    out.push_back(exp_char);
    out.push_back(exponent < 0 ? '-' : '+');
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < min_digits) {
        out.append(static_cast<std::size_t>(min_digits) - digits.size(), '0');
    }
    out += digits;
}

// "G" layout: fixed unless the exponent is below -4 or reaches max_digits.
std::string general_text(const Decimal& number, int max_digits, char exp_char)
{
    std::string out;
    if (number.negative) {
        out.push_back('-');
    }
    int point = number.scale;
    bool scientific = false;
    // The exponent is scale - 1, so "below -4" means a scale below -3. 0.0001 has scale -3 and
    // stays fixed, while 0.00001 has scale -4 and becomes "1E-05". Zero has no digits and stays
    // fixed.
    if (!number.digits.empty() && (point > max_digits || point < -3)) {
        // Moves the point behind the first digit for the layout only. number.scale keeps the true
        // value and supplies the exponent at the end.
        point = 1;
        scientific = true;
    }
    std::size_t index = 0;
    if (point > 0) {
        for (int i = 0; i < point; ++i) {
            out.push_back(index < number.digits.size() ? number.digits[index++] : '0');
        }
    } else {
        out.push_back('0');
    }
    // A fraction is written only when digits remain or zeros must stand before them. For 0.05
    // point is -1, so one zero goes out after the point and then "5". A whole number gets no
    // point.
    if (index < number.digits.size() || point < 0) {
        out.push_back('.');
        for (; point < 0; ++point) {
            out.push_back('0');
        }
        out.append(number.digits, index, std::string::npos);
    }
    if (scientific) {
        append_exponent(out, number.scale - 1, exp_char, 2);
    }
    return out;
}

// Expects bare digits without a sign. A comma follows a digit when a multiple of three digits,
// other than zero, remains after it: "1234567" gets commas after the 1 and the 4.
std::string group_thousands(const std::string& int_text)
{
    std::string out;
    const std::size_t n = int_text.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(int_text[i]);
        const std::size_t remaining = n - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) {
            out.push_back(',');
        }
    }
    return out;
}

// Integer part digits (without sign), "0" when there are none.
std::string integer_part(const Decimal& number)
{
    std::string out;
    for (int i = 0; i < number.scale; ++i) {
        const auto index = static_cast<std::size_t>(i);
        out.push_back(index < number.digits.size() ? number.digits[index] : '0');
    }
    return out.empty() ? std::string("0") : out;
}

// Exactly `decimals` fraction digits.
std::string fraction_part(const Decimal& number, int decimals)
{
    std::string out;
    for (int i = 0; i < decimals; ++i) {
        // Index of the wanted digit in the digit string. It is negative for zeros that follow the
        // point, so 0.05 with two decimals reads positions -1 and 0 and gives "05".
        const int position = number.scale + i;
        const bool has_digit = position >= 0 && static_cast<std::size_t>(position) < number.digits.size();
        out.push_back(has_digit ? number.digits[static_cast<std::size_t>(position)] : '0');
    }
    return out;
}

// Layout for F and N. Takes the number by value because rounding changes it. The sign survives
// rounding, so -0.001 with two decimals gives "-0.00".
std::string fixed_text(Decimal number, int decimals, bool grouped)
{
    // The cut is counted from the first digit, so the integer places are added to the decimals. A
    // carry may raise the scale, so the integer part has to be read after this step: 9.996 with
    // two decimals gives "10.00".
    round_digits(number, number.scale + decimals);
    std::string out;
    if (number.negative) {
        out.push_back('-');
    }
    const std::string int_text = integer_part(number);
    out += grouped ? group_thousands(int_text) : int_text;
    if (decimals > 0) {
        out.push_back('.');
        out += fraction_part(number, decimals);
    }
    return out;
}

// Layout for E: one digit, then exactly `decimals` digits, filled with zeros where the number has
// fewer. 12345 with two decimals becomes "1.23E+004".
std::string exponential_text(Decimal number, int decimals, char exp_char)
{
    round_digits(number, decimals + 1);
    std::string out;
    if (number.negative) {
        out.push_back('-');
    }
    out.push_back(number.digits.empty() ? '0' : number.digits[0]);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i) {
            const auto index = static_cast<std::size_t>(i);
            out.push_back(index < number.digits.size() ? number.digits[index] : '0');
        }
    }
    // The scale is read after rounding, so a carry shows up in the exponent: 9.99 with one decimal
    // gives "1.0E+001". Zero has scale 0 and would otherwise print an exponent of -1.
    append_exponent(out, number.digits.empty() ? 0 : number.scale - 1, exp_char, 3);
    return out;
}

// One token of a custom pattern.
struct PatternItem {
    enum class Type { Literal, Zero, Hash, Point, Comma, Percent } type;
    std::string text;
};

// Splits a custom pattern into tokens. Quoted and escaped characters become literals, so a '%'
// inside quotes is written out but does not scale the number.
std::vector<PatternItem> parse_pattern(std::string_view pattern)
{
    std::vector<PatternItem> items;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        switch (c) {
        case '0':
            items.push_back({PatternItem::Type::Zero, {}});
            break;
        case '#':
            items.push_back({PatternItem::Type::Hash, {}});
            break;
        case '.':
            items.push_back({PatternItem::Type::Point, {}});
            break;
        case ',':
            items.push_back({PatternItem::Type::Comma, {}});
            break;
        case '%':
            items.push_back({PatternItem::Type::Percent, "%"});
            break;
        case '\\':
            // A backslash at the very end has nothing to escape and yields no token.
            if (i + 1 < pattern.size()) {
                items.push_back({PatternItem::Type::Literal, std::string(1, pattern[++i])});
            }
            break;
        case '\'':
        case '"': {
            const std::size_t end = pattern.find(c, i + 1);
            // A quote that is not closed runs to the end of the pattern. Setting i to the closing
            // quote lets the loop step over it.
            const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
            items.push_back({PatternItem::Type::Literal, std::string(pattern.substr(i + 1, stop - i - 1))});
            i = stop;
            break;
        }
        default:
            items.push_back({PatternItem::Type::Literal, std::string(1, c)});
            break;
        }
    }
    return items;
}

bool is_placeholder(const PatternItem& item)
{
    return item.type == PatternItem::Type::Zero || item.type == PatternItem::Type::Hash;
}

// Lays a number out by a custom pattern in three passes: count what the pattern asks for, scale
// and round the number to fit, then walk the tokens again and write. The counts must be complete
// first, because a later '%' or ',' changes the digits written earlier.
std::string custom_text(Decimal number, std::string_view pattern)
{
    const std::vector<PatternItem> items = parse_pattern(pattern);
    using Type = PatternItem::Type;

    // Stays at items.size() when there is no point, so that all tokens count as integer part. Only
    // the first point matters; later ones write nothing.
    std::size_t point_index = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].type == Type::Point) {
            point_index = i;
            break;
        }
    }
    int int_placeholders = 0;
    // Number of integer placeholders before the first '0', or -1 without one. From that '0' on,
    // integer places must be filled.
    int first_zero = -1;
    int decimals = 0;
    int last_decimal_zero = 0;
    int percents = 0;
    bool grouped = false;
    int scaling_commas = 0;
    bool seen_placeholder = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PatternItem& item = items[i];
        if (item.type == Type::Percent) {
            ++percents;
        }
        if (i < point_index) {
            if (is_placeholder(item)) {
                if (item.type == Type::Zero && first_zero < 0) {
                    first_zero = int_placeholders;
                }
                ++int_placeholders;
                // Commas are counted as scaling until another integer placeholder follows, which
                // turns them into grouping. "#,##0" groups by thousands, while the two commas in
                // "0,," divide by a million, so 1234567 gives "1".
                if (scaling_commas > 0) {
                    grouped = true;
                    scaling_commas = 0;
                }
                seen_placeholder = true;
            } else if (item.type == Type::Comma && seen_placeholder) {
                ++scaling_commas;
            }
        } else if (is_placeholder(item)) {
            ++decimals;
            if (item.type == Type::Zero) {
                last_decimal_zero = decimals;
            }
        }
    }
    // A pattern without placeholders has no place for digits, so only its text goes out, without a
    // sign.
    if (int_placeholders == 0 && decimals == 0) {
        std::string out;
        for (const PatternItem& item : items) {
            if (item.type == Type::Literal || item.type == Type::Percent) {
                out += item.text;
            }
        }
        return out;
    }

    // Each percent sign multiplies by 100 and each trailing comma divides by 1000, by moving the
    // scale alone. Zero must keep scale 0, or "0%" would print two zeros for it.
    if (!number.digits.empty()) {
        number.scale += 2 * percents - 3 * scaling_commas;
    }
    // Rounding has to follow the scaling: 0.125 with "0%" is first 12.5 and then "13%". Rounding
    // first would give 0.
    round_digits(number, number.scale + decimals);

    // Built without a fallback "0", unlike integer_part, so that "#.##" prints 0.5 as ".5".
    std::string int_text;
    for (int i = 0; i < number.scale; ++i) {
        const auto index = static_cast<std::size_t>(i);
        int_text.push_back(index < number.digits.size() ? number.digits[index] : '0');
    }
    // Places from the first '0' to the point, including any '#' between them. "#00" requires two
    // digits, so 5 is written as "05".
    const int min_int = first_zero < 0 ? 0 : int_placeholders - first_zero;
    if (static_cast<int>(int_text.size()) < min_int) {
        int_text.insert(0, static_cast<std::size_t>(min_int) - int_text.size(), '0');
    }
    std::string fraction = fraction_part(number, decimals);
    // Zeros are dropped only behind the last '0' placeholder. With "0.0#" the value 1.5 gives
    // "1.5" and 1 gives "1.0".
    while (static_cast<int>(fraction.size()) > last_decimal_zero && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string out;
    // A value rounded to nothing loses its sign here, unlike in fixed_text: -0.001 with "0.00"
    // gives "0.00". The sign goes before any literal, so "$0" prints -5 as "-$5".
    if (number.negative && !number.digits.empty()) {
        out.push_back('-');
    }
    const int length = static_cast<int>(int_text.size());
    // Commas follow the position within int_text, which already holds the padding zeros, so
    // "0,000" prints 5 as "0,005".
    auto emit_int_char = [&](int position) {
        out.push_back(int_text[static_cast<std::size_t>(position)]);
        const int remaining = length - 1 - position;
        if (grouped && remaining > 0 && remaining % 3 == 0) {
            out.push_back(',');
        }
    };
    // The placeholder numbered int_seen stands for position int_seen + length - int_placeholders.
    // With "000" and 12345 the first one writes positions 0 to 2 and the others 3 and 4. With
    // "###" and 7 the first two map to -2 and -1 and write nothing.
    int int_seen = 0;
    int fraction_seen = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PatternItem& item = items[i];
        if (i < point_index) {
            if (is_placeholder(item)) {
                // Digits beyond the placeholders all go out at the first one.
                const int first = int_seen == 0 ? 0 : int_seen + length - int_placeholders;
                const int last = int_seen + length - int_placeholders;
                for (int p = std::max(first, 0); p <= last; ++p) {
                    emit_int_char(p);
                }
                ++int_seen;
            } else if (item.type == Type::Literal || item.type == Type::Percent) {
                out += item.text;
            }
            continue;
        }
        if (i == point_index) {
            // With no integer placeholder, as in ".00", the integer digits still have to appear,
            // so they all go out before the point: 12.5 gives "12.50".
            if (int_placeholders == 0) {
                for (int p = 0; p < length; ++p) {
                    emit_int_char(p);
                }
            }
            // The point depends on the digits left after trimming, so "0.##" prints 3 as "3".
            if (!fraction.empty()) {
                out.push_back('.');
            }
            continue;
        }
        if (is_placeholder(item)) {
            if (static_cast<std::size_t>(fraction_seen) < fraction.size()) {
                out.push_back(fraction[static_cast<std::size_t>(fraction_seen)]);
            }
            ++fraction_seen;
        } else if (item.type == Type::Literal || item.type == Type::Percent) {
            out += item.text;
        }
    }
    return out;
}

// Splits "F2" into 'F' and 2; precision is -1 when absent. Not standard when
// the text is not one letter followed by at most two digits.
bool split_standard(std::string_view format, char& letter, int& precision)
{
    // The limit of three characters also keeps the precision within 0 to 99, so the sum below
    // cannot overflow.
    if (format.empty() || format.size() > 3) {
        return false;
    }
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
        return false;
    }
    precision = -1;
    if (format.size() > 1) {
        int value = 0;
        for (std::size_t i = 1; i < format.size(); ++i) {
            if (format[i] < '0' || format[i] > '9') {
                return false;
            }
            value = value * 10 + (format[i] - '0');
        }
        precision = value;
    }
    letter = c;
    return true;
}

// Takes magnitude and sign apart, so the full signed and unsigned 64-bit ranges share one path.
std::string format_integer(std::uint64_t magnitude, bool negative, std::string_view format)
{
    char letter = 0;
    int precision = -1;
    if (format.empty()) {
        // The largest int as digit limit rules out the exponent form, so a plain integer prints in
        // full.
        return general_text(integer_digits(magnitude, negative), std::numeric_limits<int>::max(), 'E');
    }
    if (!split_standard(format, letter, precision)) {
        return custom_text(integer_digits(magnitude, negative), format);
    }
    Decimal number = integer_digits(magnitude, negative);
    switch (letter) {
    case 'D':
    case 'd': {
        // D works on the plain integer text. The precision is a least digit count that leaves out
        // the sign: -42 with "D5" gives "-00042".
        std::string digits = std::to_string(magnitude);
        if (precision > static_cast<int>(digits.size())) {
            digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        }
        return negative ? "-" + digits : digits;
    }
    case 'G':
    case 'g':
        if (precision <= 0) {
            return general_text(number, std::numeric_limits<int>::max(), 'E');
        }
        // G with a precision rounds first, then may use an exponent: 12345 with "G3" gives
        // "1.23E+04", while "G5" leaves it as "12345".
        round_digits(number, precision);
        return general_text(number, precision, letter == 'G' ? 'E' : 'e');
    case 'R':
    case 'r':
        return general_text(number, std::numeric_limits<int>::max(), 'E');
    case 'F':
    case 'f':
        return fixed_text(number, precision < 0 ? 2 : precision, false);
    case 'N':
    case 'n':
        return fixed_text(number, precision < 0 ? 2 : precision, true);
    case 'E':
    case 'e':
        return exponential_text(number, precision < 0 ? 6 : precision, letter);
    default:
        return custom_text(number, format);
    }
}

// Chooses how many digits to take from the binary value, then hands them to the same layouts that
// integers use. NaN and the infinities leave first because they have no digits and ignore the
// format.
template <typename T>
std::string format_floating(T value, std::string_view format)
{
    constexpr bool is_float = std::is_same_v<T, float>;
    constexpr int default_precision = is_float ? kFloatPrecision : kDoublePrecision;
    // Nine and seventeen significant digits are enough to tell any two float or double values
    // apart, so requests for more are capped here.
    constexpr int max_precision = is_float ? 9 : 17;
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    char letter = 0;
    int precision = -1;
    const bool standard = split_standard(format, letter, precision);
    if (format.empty() || (standard && (letter == 'R' || letter == 'r'))
        || (standard && (letter == 'G' || letter == 'g') && precision <= 0)) {
        const Decimal number = shortest_digits(value);
        const int digit_count = static_cast<int>(number.digits.size());
        const char exp_char = (standard && letter == 'g') ? 'e' : 'E';
        // The limit grows with the digits needed, so a long exact value is not forced into an
        // exponent. The float 16777216 needs eight digits and prints in full, while 1e7 needs one,
        // has scale 8 above the limit of 7 and prints "1E+07".
        return general_text(number, std::max(digit_count, default_precision), exp_char);
    }
    if (!standard) {
        return custom_text(precise_digits(value, default_precision), format);
    }
    switch (letter) {
    case 'G':
    case 'g': {
        const int digits = std::min(precision, max_precision);
        return general_text(precise_digits(value, digits), digits, letter == 'G' ? 'E' : 'e');
    }
    case 'F':
    case 'f':
        // Rounding happens twice: to 15 digits (7 for float), then to the requested decimals. The
        // double nearest 2.675 lies slightly below it, but 15 digits give 2.675 again, so "F2"
        // prints "2.68".
        return fixed_text(precise_digits(value, default_precision), precision < 0 ? 2 : precision, false);
    case 'N':
    case 'n':
        return fixed_text(precise_digits(value, default_precision), precision < 0 ? 2 : precision, true);
    case 'E':
    case 'e': {
        const int decimals = precision < 0 ? 6 : precision;
        // Asks for exactly the digits E will show, so exponential_text has nothing left to round.
        // Past the cap it fills with zeros.
        return exponential_text(precise_digits(value, std::min(decimals + 1, max_precision)), decimals, letter);
    }
    default:
        return custom_text(precise_digits(value, default_precision), format);
    }
}

bool is_white(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && is_white(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_white(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Folds only the letters A to Z, independent of the locale.
bool equals_ignore_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Checks the invariant number grammar and tells whether the magnitude is at
// least 1, which decides between overflow and underflow when the value is out
// of range.
bool check_number_grammar(std::string_view text, bool& magnitude_above_one)
{
    std::size_t i = 0;
    long long leading_position = 0;  // decimal exponent of the first non-zero digit
    bool seen_digit = false;
    bool seen_nonzero = false;
    long long int_digits = 0;
    long long fraction_zeros = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Leading zeros are not counted, so int_digits is 1 for "007".
        if (text[i] != '0' || seen_nonzero) {
            seen_nonzero = true;
            ++int_digits;
        }
        seen_digit = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            if (!seen_nonzero) {
                if (text[i] == '0') {
                    ++fraction_zeros;
                } else {
                    seen_nonzero = true;
                }
            }
            seen_digit = true;
            ++i;
        }
    }
    if (!seen_digit) {
        return false;
    }
    // The first non-zero digit of "123" stands at 10^2, giving 2. In "0.05" one zero follows the
    // point, giving -2.
    leading_position = int_digits > 0 ? int_digits - 1 : -(fraction_zeros + 1);
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        bool exp_digit = false;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Stops adding digits once the exponent reaches 100000, which prevents overflow for
            // very long exponents. The remaining digits are still consumed, so the grammar check
            // goes on.
            if (exponent < 100000) {
                exponent = exponent * 10 + (text[i] - '0');
            }
            exp_digit = true;
            ++i;
        }
        if (!exp_digit) {
            return false;
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    // Combines both parts: "0.05e3" gives -2 + 3 = 1, so the magnitude is at least 1. Text
    // consisting of zeros is below 1 whatever its exponent.
    magnitude_above_one = seen_nonzero && leading_position + exponent >= 0;
    return i == text.size();
}

// Takes white space and one sign off, tries the two special words, then checks the grammar and
// converts. The sign is applied last, so "-0" gives negative zero.
template <typename T>
std::optional<T> parse_floating(std::string_view text)
{
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The words must be tested before the grammar check, which needs a digit. That check also
    // turns away the short "inf", which std::from_chars would accept.
    if (equals_ignore_case(text, "Infinity")) {
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    if (equals_ignore_case(text, "NaN")) {
        return std::numeric_limits<T>::quiet_NaN();
    }
    bool above_one = false;
    // The sign is already gone, and the grammar accepts no other, so "--1" fails here although
    // std::from_chars would read the remaining "-1".
    if (!check_number_grammar(text, above_one)) {
        return std::nullopt;
    }
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // std::from_chars reports overflow and underflow with the same code and leaves the value
        // alone. The grammar check tells them apart: "1e400" becomes infinity and "1e-400" zero.
        value = above_one ? std::numeric_limits<T>::infinity() : T{0};
    } else if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// Returns -1 for characters that are not hex digits; parse_html_colour relies on this to reject
// them before it computes any channel.
int hex_value(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

// The format applies to the numeric kinds only; Bool, Char and Text arguments ignore it.
std::string to_text(const Arg& value, std::string_view format)
{
    switch (value.kind()) {
    case Arg::Kind::Bool:
        return value.as_int() != 0 ? "True" : "False";
    case Arg::Kind::Char:
        return std::string(1, static_cast<char>(value.as_int()));
    case Arg::Kind::Text:
        return std::string(value.as_text());
    case Arg::Kind::Int: {
        const std::int64_t v = value.as_int();
        // Negate in unsigned so the minimum value has a magnitude too.
        const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        return format_integer(magnitude, v < 0, format);
    }
    case Arg::Kind::UInt:
        return format_integer(value.as_uint(), false, format);
    case Arg::Kind::Float:
        return format_floating(value.as_float(), format);
    case Arg::Kind::Double:
        return format_floating(value.as_double(), format);
    }
    return {};
}

// Expands items of the form {index,alignment:format}. An item that cannot be read, or whose index
// has no argument, is copied to the output unchanged, so a bad template stays visible and the rest
// is still filled in.
std::string format_args(std::string_view composite, std::span<const Arg> args)
{
    std::string out;
    std::size_t i = 0;
    while (i < composite.size()) {
        const char c = composite[i];
        if (c == '}') {
            out.push_back('}');
            // A doubled brace gives one brace; a single '}' outside an item is written as it is.
            i += (i + 1 < composite.size() && composite[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // The item ends at the first '}', so an item format cannot contain one. Without a closing
        // brace the rest of the template is copied as text.
        const std::size_t close = composite.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(composite.substr(i));
            break;
        }
        const std::string_view item = composite.substr(i + 1, close - i - 1);
        const std::string_view whole = composite.substr(i, close - i + 1);
        // Moved past the item before it is examined, so the `continue` for an invalid item still
        // makes progress.
        i = close + 1;

        std::size_t pos = 0;
        std::size_t index = 0;
        bool has_index = false;
        while (pos < item.size() && item[pos] >= '0' && item[pos] <= '9') {
            index = index * 10 + static_cast<std::size_t>(item[pos] - '0');
            has_index = true;
            // Leaves the loop before a long run of digits can overflow the index.
            if (index > 1000000) {
                break;
            }
            ++pos;
        }
        while (pos < item.size() && item[pos] == ' ') {
            ++pos;
        }
        int alignment = 0;
        bool valid = has_index && index < args.size();
        if (valid && pos < item.size() && item[pos] == ',') {
            ++pos;
            while (pos < item.size() && item[pos] == ' ') {
                ++pos;
            }
            bool left = false;
            if (pos < item.size() && item[pos] == '-') {
                left = true;
                ++pos;
            }
            bool digit = false;
            // The bound keeps the alignment far from int overflow. Digits left over after it make
            // the item invalid, because only ':' may follow.
            while (pos < item.size() && item[pos] >= '0' && item[pos] <= '9' && alignment < 100000) {
                alignment = alignment * 10 + (item[pos] - '0');
                digit = true;
                ++pos;
            }
            // A comma needs a number after it, so "{0,}" is copied through unchanged.
            valid = digit;
            if (left) {
                alignment = -alignment;
            }
            while (pos < item.size() && item[pos] == ' ') {
                ++pos;
            }
        }
        std::string_view item_format;
        if (valid && pos < item.size()) {
            if (item[pos] == ':') {
                item_format = item.substr(pos + 1);
            } else {
                valid = false;
            }
        }
        if (!valid) {
            out.append(whole);
            continue;
        }
        std::string text = to_text(args[index], item_format);
        // The alignment is a least width and does not cut longer text. Positive pads on the left
        // and negative on the right: 42 with "{0,5}" gets three spaces before it, and with
        // "{0,-5}" three after it.
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width) {
            if (alignment > 0) {
                text.insert(0, width - text.size(), ' ');
            } else {
                text.append(width - text.size(), ' ');
            }
        }
        out += text;
    }
    return out;
}

// Gives none for malformed text only; numbers out of range still yield infinity or zero.
std::optional<double> parse_double(std::string_view text)
{
    return parse_floating<double>(text);
}

// Converts straight to float, so the value is rounded once and the float range applies: "1e39" is
// infinity here but finite in parse_double.
std::optional<float> parse_float(std::string_view text)
{
    return parse_floating<float>(text);
}

// Keeps two decimals, so reading the text back with parse_vector3 returns rounded components.
std::string vector3_text(float x, float y, float z)
{
    return format("({0:F2}, {1:F2}, {2:F2})", x, y, z);
}

// Needs exactly three numbers separated by commas. Each parenthesis is optional on its own, and
// parse_float trims the space around each number.
std::optional<std::array<float, 3>> parse_vector3(std::string_view text)
{
    text = trim(text);
    if (!text.empty() && text.front() == '(') {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.back() == ')') {
        text.remove_suffix(1);
    }
    std::array<float, 3> result{};
    std::size_t part = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        // Checked before the piece is stored, so a fourth component is refused and not written
        // past the array.
        if (part >= result.size()) {
            return std::nullopt;
        }
        const std::optional<float> value = parse_float(piece);
        if (!value) {
            return std::nullopt;
        }
        result[part++] = *value;
        // The last piece has no comma after it. Leaving here also keeps comma + 1 from wrapping
        // around to 0.
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (part != result.size()) {
        return std::nullopt;
    }
    return result;
}

// Accepts '#' followed by 3, 4, 6 or 8 hex digits, without surrounding white space. All characters
// are checked up front, so the -1 of hex_value cannot enter the arithmetic below.
std::optional<std::array<std::uint8_t, 4>> parse_html_colour(std::string_view text)
{
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    for (char c : text) {
        if (hex_value(c) < 0) {
            return std::nullopt;
        }
    }
    // Alpha starts opaque and is replaced only by the forms with 4 or 8 digits.
    std::array<std::uint8_t, 4> rgba{0, 0, 0, 255};
    if (text.size() == 3 || text.size() == 4) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Multiplying by 17 repeats the digit, as n * 16 + n: '8' gives 136, which is 0x88,
            // and 'F' gives 255.
            rgba[i] = static_cast<std::uint8_t>(hex_value(text[i]) * 17);
        }
        return rgba;
    }
    if (text.size() == 6 || text.size() == 8) {
        for (std::size_t i = 0; i < text.size() / 2; ++i) {
            rgba[i] = static_cast<std::uint8_t>(hex_value(text[2 * i]) * 16 + hex_value(text[2 * i + 1]));
        }
        return rgba;
    }
    return std::nullopt;
}

// Writes two uppercase digits per channel without a leading '#', which the caller must add before
// parse_html_colour can read the text. {255, 128, 0, 255} without alpha gives "FF8000".
std::string html_colour_text(const std::array<std::uint8_t, 4>& rgba, bool with_alpha)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    const std::size_t count = with_alpha ? 4 : 3;
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(kHex[rgba[i] >> 4]);
        out.push_back(kHex[rgba[i] & 0xF]);
    }
    return out;
}

}  // namespace engine::compat
