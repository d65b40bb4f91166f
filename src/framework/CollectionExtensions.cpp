/*
 * Turns text into numbers, booleans and lists without throwing on malformed input, and runs list
 * permutations under a temporary seed. Text passes through three layers: a grammar check finds the
 * digits or the decimal text, the Try functions add range or finiteness and answer nothing on
 * rejection, and the Value functions replace that with the caller's fallback. The list functions
 * split first, drop empty and "null" pieces, and convert the rest one by one with a zero or false
 * fallback. The shuffles declared in the header reach the shared random generator through
 * WithSeed, which puts its state back afterwards.
 */
#include "framework/CollectionExtensions.h"

#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/Text.h"

#include <cmath>
#include <limits>

namespace Kavendro::Util {

namespace {

// The number grammars' white space: the blank and the controls TAB to CR.
constexpr bool is_number_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The result is a view into the caller's text, so it lives no longer than that text. Text made
// only of white space comes back empty, which both number grammars then reject.
std::string_view trim_number_space(std::string_view s)
{
    while (!s.empty() && is_number_space(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && is_number_space(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Sign and magnitude are kept apart so that one reader serves signed and unsigned targets. The
// magnitude of the lowest int64, 9223372036854775808, has no positive int64 form but fits here.
// The magnitude means nothing once overflow is set.
struct SignedDigits {
    bool negative = false;
    std::uint64_t magnitude = 0;
    bool overflow = false;
};

// Checks only the grammar and the 64-bit limit; TryInteger and TryUnsigned apply the caller's
// range and must look at the overflow flag first.
std::optional<SignedDigits> read_integer(std::string_view o)
{
    std::string_view s = trim_number_space(o);
    SignedDigits out;
    // One sign at most, directly before the digits: "+5" passes, while "--5" and "- 5" fail in the
    // loop because the next character is no digit.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        out.negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return std::nullopt;
    }
    constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
    for (char c : s) {
        if (!is_digit(c)) {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, since unsigned arithmetic would wrap silently. The limit is
        // 18446744073709551615, so with 1844674407370955161 read so far a next digit 5 still fits,
        // but for 6 the bound drops to 1844674407370955160 and the flag is set.
        if (out.magnitude > (limit - digit) / 10) {
            out.overflow = true;
        } else {
            out.magnitude = out.magnitude * 10 + digit;
        }
    }
    return out;
}

// The decimal grammar; on a match, the text to hand to the number parser.
std::optional<std::string_view> decimal_text(std::string_view o)
{
    const std::string_view s = trim_number_space(o);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and "+"
    // do not.
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        std::size_t exponent_digits = 0;
        while (i < s.size() && is_digit(s[i])) {
            ++i;
            ++exponent_digits;
        }
        // An exponent mark must be followed by a digit: "1e" and "1e+" are rejected whole rather
        // than read as 1.
        if (exponent_digits == 0) {
            return std::nullopt;
        }
    }
    // The whole text must be used up, so "1,5" stops at the comma and is rejected instead of
    // yielding 1.
    if (i != s.size()) {
        return std::nullopt;
    }
    return s;
}

// A function pointer carries no default arguments, so the zero fallback is passed explicitly.
// Skipped pieces shift the positions after them: "1,,x,3" as integers gives 1, 0, 3, where the
// empty piece vanishes and "x" becomes 0. A piece holding just a blank is not empty and also
// becomes 0.
template <class T>
std::vector<T> convert_pieces(std::string_view s, char separator, T (*convert)(std::string_view, T))
{
    std::vector<T> result;
    for (const std::string& piece : CollectionExtensions::ToStringList(s, separator)) {
        if (!CollectionExtensions::IsNullOrEmpty(piece)) {
            result.push_back(convert(piece, T{}));
        }
    }
    return result;
}

// T comes from the fallback's type and sets the accepted range, so the narrowing cast cannot lose
// bits. For int8, "200" gives the fallback, not a wrapped -56.
template <class T>
T signed_value(std::string_view o, T fallback)
{
    const auto v = CollectionExtensions::TryInteger(o, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    return v.has_value() ? static_cast<T>(*v) : fallback;
}

// The unsigned counterpart: for uint8, "256" and "-1" both give the fallback rather than 0 or 255.
template <class T>
T unsigned_value(std::string_view o, T fallback)
{
    const auto v = CollectionExtensions::TryUnsigned(o, std::numeric_limits<T>::max());
    return v.has_value() ? static_cast<T>(*v) : fallback;
}

}  // namespace

bool CollectionExtensions::IsNullOrEmpty(std::string_view str)
{
    return str.empty() || str == "null";
}

std::optional<bool> CollectionExtensions::TryBool(std::string_view o)
{
    std::string_view s = o;
    // Blanks and NULs may alternate, so both are stripped until a pass removes nothing. A blank, a
    // NUL, a blank and "true" shrink from 7 characters to 5, then to 4, and the third pass ends
    // the loop. The size never grows, so the loop terminates.
    for (;;) {
        const std::size_t before = s.size();
        s = engine::compat::trim(s);
        while (!s.empty() && s.front() == '\0') {
            s.remove_prefix(1);
        }
        while (!s.empty() && s.back() == '\0') {
            s.remove_suffix(1);
        }
        if (s.size() == before) {
            break;
        }
    }
    if (engine::compat::equals_ignore_case(s, "true")) {
        return true;
    }
    if (engine::compat::equals_ignore_case(s, "false")) {
        return false;
    }
    return std::nullopt;
}

std::optional<double> CollectionExtensions::TryDouble(std::string_view o)
{
    const std::optional<std::string_view> text = decimal_text(o);
    if (!text.has_value()) {
        return std::nullopt;
    }
    const std::optional<double> value = engine::compat::parse_double(*text);
    // The grammar puts no bound on the exponent, so a value that parses to infinity is turned away
    // here and callers receive finite numbers only.
    if (!value.has_value() || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> CollectionExtensions::TryFloat(std::string_view o)
{
    const std::optional<std::string_view> text = decimal_text(o);
    if (!text.has_value()) {
        return std::nullopt;
    }
    // Parsed directly as float, so the finiteness check applies to float's own range: "1e39" is a
    // valid double but too large here.
    const std::optional<float> value = engine::compat::parse_float(*text);
    if (!value.has_value() || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> CollectionExtensions::TryInteger(std::string_view o, std::int64_t min, std::int64_t max)
{
    const std::optional<SignedDigits> d = read_integer(o);
    if (!d.has_value() || d->overflow) {
        return std::nullopt;
    }
    // Negative text is compared by magnitude. With a minimum of -128 the bound is 128, so "-128"
    // passes and "-129" does not; with a minimum of 0 or more the bound is 0 and just "-0" passes.
    if (d->negative) {
        // -min fits in uint64 even for INT64_MIN.
        const std::uint64_t min_magnitude = 0ULL - static_cast<std::uint64_t>(min < 0 ? min : 0);
        if (d->magnitude > min_magnitude) {
            return std::nullopt;
        }
        // Negating in unsigned arithmetic avoids signed overflow for the lowest int64, whose
        // magnitude cannot be negated as an int64.
        return static_cast<std::int64_t>(0ULL - d->magnitude);
    }
    if (d->magnitude > static_cast<std::uint64_t>(max)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(d->magnitude);
}

std::optional<std::uint64_t> CollectionExtensions::TryUnsigned(std::string_view o, std::uint64_t max)
{
    const std::optional<SignedDigits> d = read_integer(o);
    if (!d.has_value() || d->overflow) {
        return std::nullopt;
    }
    // "-0" is zero, any other negative text is out of range.
    if (d->negative) {
        return d->magnitude == 0 ? std::optional<std::uint64_t>(0) : std::nullopt;
    }
    if (d->magnitude > max) {
        return std::nullopt;
    }
    return d->magnitude;
}

bool CollectionExtensions::BoolValue(std::string_view o, bool fallback) { return TryBool(o).value_or(fallback); }
float CollectionExtensions::FloatValue(std::string_view o, float fallback) { return TryFloat(o).value_or(fallback); }
double CollectionExtensions::DoubleValue(std::string_view o, double fallback)
{
    return TryDouble(o).value_or(fallback);
}
std::int8_t CollectionExtensions::SbyteValue(std::string_view o, std::int8_t fallback)
{
    return signed_value(o, fallback);
}
std::int16_t CollectionExtensions::ShortValue(std::string_view o, std::int16_t fallback)
{
    return signed_value(o, fallback);
}
std::int32_t CollectionExtensions::IntValue(std::string_view o, std::int32_t fallback)
{
    return signed_value(o, fallback);
}
std::int64_t CollectionExtensions::LongValue(std::string_view o, std::int64_t fallback)
{
    return signed_value(o, fallback);
}
std::uint8_t CollectionExtensions::ByteValue(std::string_view o, std::uint8_t fallback)
{
    return unsigned_value(o, fallback);
}
std::uint16_t CollectionExtensions::UshortValue(std::string_view o, std::uint16_t fallback)
{
    return unsigned_value(o, fallback);
}
std::uint32_t CollectionExtensions::UintValue(std::string_view o, std::uint32_t fallback)
{
    return unsigned_value(o, fallback);
}
std::uint64_t CollectionExtensions::UlongValue(std::string_view o, std::uint64_t fallback)
{
    return unsigned_value(o, fallback);
}

std::vector<std::string> CollectionExtensions::ToStringList(std::string_view s, char separator)
{
    // This test concerns the whole text: "null" gives no pieces, while "null,1" gives two and
    // leaves the filtering to the typed lists.
    if (IsNullOrEmpty(s) || separator == '\0') {
        return {};
    }
    return engine::compat::split(s, separator);
}

std::vector<bool> CollectionExtensions::ToBoolList(std::string_view s, char separator)
{
    std::vector<bool> result;
    // Follows the same skipping rule as convert_pieces: "true,,1" gives true, false, because the
    // empty piece is dropped and "1" is no boolean.
    for (const std::string& piece : ToStringList(s, separator)) {
        if (!IsNullOrEmpty(piece)) {
            result.push_back(BoolValue(piece));
        }
    }
    return result;
}

std::vector<float> CollectionExtensions::ToFloatList(std::string_view s, char separator)
{
    return convert_pieces<float>(s, separator, &FloatValue);
}
std::vector<double> CollectionExtensions::ToDoubleList(std::string_view s, char separator)
{
    return convert_pieces<double>(s, separator, &DoubleValue);
}
std::vector<std::int8_t> CollectionExtensions::ToSbyteList(std::string_view s, char separator)
{
    return convert_pieces<std::int8_t>(s, separator, &SbyteValue);
}
std::vector<std::int16_t> CollectionExtensions::ToShortList(std::string_view s, char separator)
{
    return convert_pieces<std::int16_t>(s, separator, &ShortValue);
}
std::vector<std::int32_t> CollectionExtensions::ToIntList(std::string_view s, char separator)
{
    return convert_pieces<std::int32_t>(s, separator, &IntValue);
}
std::vector<std::int64_t> CollectionExtensions::ToLongList(std::string_view s, char separator)
{
    return convert_pieces<std::int64_t>(s, separator, &LongValue);
}
std::vector<std::uint8_t> CollectionExtensions::ToByteList(std::string_view s, char separator)
{
    return convert_pieces<std::uint8_t>(s, separator, &ByteValue);
}
std::vector<std::uint16_t> CollectionExtensions::ToUshortList(std::string_view s, char separator)
{
    return convert_pieces<std::uint16_t>(s, separator, &UshortValue);
}
std::vector<std::uint32_t> CollectionExtensions::ToUintList(std::string_view s, char separator)
{
    return convert_pieces<std::uint32_t>(s, separator, &UintValue);
}
std::vector<std::uint64_t> CollectionExtensions::ToUlongList(std::string_view s, char separator)
{
    return convert_pieces<std::uint64_t>(s, separator, &UlongValue);
}

// The callback must draw from the generator it is handed, which is the shared one. Equal seeds
// give equal permutations for lists of equal length, and 0 is a seed like any other, distinct from
// an absent one.
void CollectionExtensions::WithSeed(std::optional<std::int32_t> seed,
                                    const std::function<void(engine::Random&)>& permute)
{
    engine::Random& random = engine::random();
    // Must be saved before seeding, which overwrites the state that the rest of the program draws
    // from.
    const engine::Random::State saved = random.state();
    // A negative seed keeps its bit pattern, so -1 becomes 4294967295. The clock is read only when
    // no seed is given.
    const std::uint32_t seed_bits = seed.has_value()
                                        ? static_cast<std::uint32_t>(*seed)
                                        : static_cast<std::uint32_t>(static_cast<std::uint64_t>(engine::clock().utc_now()));
    random.init_state(seed_bits);
    permute(random);
    random.set_state(saved);
}

}  // namespace Kavendro::Util
