/*
 * Reads, prints, truncates and compares decimal numbers held as a whole BigInt and a scale, the
 * count of digits after the point: 1.50 is 150 with scale 2. Parsing keeps the scale as written,
 * so printing restores trailing zeros, while comparison brings both sides to one scale first.
 * Conversion to integers drops the fraction and saturates at the limits of the type.
 */
#include "engine/compat/Decimal.h"

#include <limits>

namespace engine::compat {
namespace {

constexpr int kMaxScale = 28;

bool is_white(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

const BigInt& max_unscaled()
{
    // 2^96 - 1.
    static const BigInt value = *BigInt::parse("79228162514264337593543950335");
    return value;
}

// Any exponent of 0 or less gives 1.
BigInt pow10(int exponent)
{
    BigInt result(1);
    for (int i = 0; i < exponent; ++i) {
        result *= BigInt(10);
    }
    return result;
}

BigInt integer_part(const Decimal& value)
{
    BigInt result = value.unscaled();
    // Each division truncates toward zero, so the sign doesn't shift the result: -199 with scale 2
    // goes to -19, then -1.
    for (int i = 0; i < value.scale(); ++i) {
        result /= 10;
    }
    return result;
}

}  // namespace

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    while (!text.empty() && is_white(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_white(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string digits;
    int scale = 0;
    bool seen_point = false;
    bool seen_digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            seen_digit = true;
            if (seen_point) {
                ++scale;
            }
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else if (c == ',' && !seen_point && seen_digit) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    // Trailing zeros count toward the scale. Too many fractional digits fail instead of being
    // rounded.
    if (!seen_digit || scale > kMaxScale) {
        return std::nullopt;
    }
    std::optional<BigInt> unscaled = BigInt::parse(digits);
    // Checked before the sign is applied, so one bound serves both signs.
    if (!unscaled || *unscaled > max_unscaled()) {
        return std::nullopt;
    }
    Decimal result;
    result.unscaled_ = negative ? -*unscaled : *unscaled;
    result.scale_ = scale;
    return result;
}

std::string Decimal::to_string() const
{
    std::string digits = unscaled_.abs().to_string();
    const auto scale = static_cast<std::size_t>(scale_);
    if (digits.size() <= scale) {
        // Leaves at least one digit before the point: 5 with scale 3 becomes "0005", then "0.005".
        digits.insert(0, scale - digits.size() + 1, '0');
    }
    if (scale > 0) {
        digits.insert(digits.size() - scale, 1, '.');
    }
    return unscaled_.is_negative() ? "-" + digits : digits;
}

std::int64_t Decimal::trunc_to_i64() const
{
    const BigInt whole = integer_part(*this);
    if (const std::optional<std::int64_t> value = whole.to_int64()) {
        return *value;
    }
    return whole.is_negative() ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::int32_t Decimal::trunc_to_i32() const
{
    const std::int64_t value = trunc_to_i64();
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

bool operator==(const Decimal& a, const Decimal& b)
{
    return (a <=> b) == 0;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
    // Scaling up is exact, as BigInt has no upper limit. 1.5 and 1.50 both become 150 and compare
    // equal, though they print differently.
    return a.unscaled_ * pow10(scale - a.scale_) <=> b.unscaled_ * pow10(scale - b.scale_);
}

}  // namespace engine::compat
