/*
 * Implements signed integers of arbitrary size as a sign plus a magnitude in base 1,000,000,000,
 * least significant limb first. Zero has no limbs and is not negative; results that may break this
 * form pass through trim(), and comparison and the zero tests depend on it. The operators choose
 * the sign themselves and leave the digits to the magnitude helpers, which know nothing of signs.
 * Division and remainder take a 64-bit divisor and share one long division.
 */
#include "engine/compat/BigInt.h"

#include <algorithm>
#include <limits>

namespace engine::compat {
namespace {

// A power of ten lets text be converted nine digits at a time. Two limbs and a carry reach at most
// 1,999,999,999, which still fits 32 bits.
constexpr std::uint32_t kBase = 1'000'000'000;
constexpr std::size_t kBaseDigits = 9;

__extension__ using uint128 = unsigned __int128;

bool is_white(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::uint64_t magnitude_of(std::int64_t value) noexcept
{
    // Negating after the cast keeps the smallest int64 defined: it becomes 2^63, which a signed
    // negation could not hold.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

// 1,234,567,890,123 is stored as limbs 567890123 and 1234; zero skips the loop and stays empty.
BigInt::BigInt(std::int64_t value) : negative_(value < 0)
{
    std::uint64_t magnitude = magnitude_of(value);
    while (magnitude != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(magnitude % kBase));
        magnitude /= kBase;
    }
}

// High zero limbs would make compare_magnitude() misjudge the size, and a sign left on zero would
// make it differ from plain zero.
void BigInt::trim() noexcept
{
    while (!limbs_.empty() && limbs_.back() == 0) {
        limbs_.pop_back();
    }
    if (limbs_.empty()) {
        negative_ = false;
    }
}

// Accepts white space at both ends, one optional sign and then digits only. Empty text, a lone
// sign, "- 5" and "1,000" all give nullopt.
std::optional<BigInt> BigInt::parse(std::string_view text)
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
    if (text.empty()) {
        return std::nullopt;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    BigInt result;
    std::size_t end = text.size();
    while (end > 0) {
        // Groups are cut from the right so that each lines up with a limb; the leftmost may be
        // shorter than nine digits.
        const std::size_t begin = end > kBaseDigits ? end - kBaseDigits : 0;
        std::uint32_t limb = 0;
        for (std::size_t i = begin; i < end; ++i) {
            limb = limb * 10 + static_cast<std::uint32_t>(text[i] - '0');
        }
        result.limbs_.push_back(limb);
        end = begin;
    }
    result.negative_ = negative;
    // Drops limbs made of leading zeros and turns "-0" into plain zero.
    result.trim();
    return result;
}

std::string BigInt::to_string() const
{
    if (limbs_.empty()) {
        return "0";
    }
    std::string out = negative_ ? "-" : "";
    out += std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(limbs_[i]);
        // Lower limbs need their leading zeros back: limbs 5 and 1 print as 1000000005, not 15.
        // The top limb is printed unpadded.
        out.append(kBaseDigits - part.size(), '0');
        out += part;
    }
    return out;
}

BigInt BigInt::abs() const
{
    BigInt result = *this;
    result.negative_ = false;
    return result;
}

std::optional<std::int64_t> BigInt::to_int64() const noexcept
{
    uint128 magnitude = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        magnitude = magnitude * kBase + limbs_[i];
        // Checking after each limb keeps the product far below 128 bits. The bound is 2^63 rather
        // than 2^63 - 1 because the smallest int64 has that magnitude; the positive case is
        // narrowed further down.
        if (magnitude > static_cast<uint128>(std::numeric_limits<std::int64_t>::max()) + 1) {
            return std::nullopt;
        }
    }
    if (negative_) {
        return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(magnitude));
    }
    if (magnitude > static_cast<uint128>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

// Returns -1, 0 or 1. Comparing sizes first is valid only for trimmed limbs.
int BigInt::compare_magnitude(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) noexcept
{
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

std::vector<std::uint32_t> BigInt::add_magnitude(const std::vector<std::uint32_t>& a,
                                                 const std::vector<std::uint32_t>& b)
{
    std::vector<std::uint32_t> out;
    out.reserve(std::max(a.size(), b.size()) + 1);
    std::uint32_t carry = 0;
    // The loop continues for a leftover carry, so 999,999,999 + 1 becomes limbs 0 and 1.
    for (std::size_t i = 0; i < a.size() || i < b.size() || carry != 0; ++i) {
        std::uint32_t sum = carry;
        if (i < a.size()) {
            sum += a[i];
        }
        if (i < b.size()) {
            sum += b[i];
        }
        carry = sum >= kBase ? 1 : 0;
        out.push_back(sum - carry * kBase);
    }
    return out;
}

// Requires a >= b, since a borrow out of the top limb would be lost; operator+ orders its operands
// for this. The result may have high zero limbs, which the caller trims.
std::vector<std::uint32_t> BigInt::sub_magnitude(const std::vector<std::uint32_t>& a,
                                                 const std::vector<std::uint32_t>& b)
{
    std::vector<std::uint32_t> out = a;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::int64_t value = static_cast<std::int64_t>(out[i]) - borrow - (i < b.size() ? b[i] : 0);
        borrow = value < 0 ? 1 : 0;
        // A borrow adds one base: in 1,000,000,000 - 1 the low limb goes from -1 to 999,999,999
        // and the next drops to 0.
        out[i] = static_cast<std::uint32_t>(value + borrow * kBase);
    }
    return out;
}

// Long division from the top limb down, leaving the quotient in limbs and returning the remainder.
// The divisor must not be zero, so both callers test for it first.
std::uint64_t BigInt::div_magnitude(std::vector<std::uint32_t>& limbs, std::uint64_t divisor) noexcept
{
    uint128 remainder = 0;
    for (std::size_t i = limbs.size(); i-- > 0;) {
        // The remainder can approach 2^63, so this product needs 128 bits. As it stays below the
        // divisor, each quotient digit is less than kBase and fits its limb.
        const uint128 current = remainder * kBase + limbs[i];
        limbs[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    return static_cast<std::uint64_t>(remainder);
}

BigInt BigInt::operator-() const
{
    BigInt result = *this;
    // Zero keeps its sign clear.
    if (!result.limbs_.empty()) {
        result.negative_ = !result.negative_;
    }
    return result;
}

BigInt operator+(const BigInt& a, const BigInt& b)
{
    BigInt result;
    if (a.negative_ == b.negative_) {
        result.limbs_ = BigInt::add_magnitude(a.limbs_, b.limbs_);
        result.negative_ = a.negative_;
    } else if (BigInt::compare_magnitude(a.limbs_, b.limbs_) >= 0) {
        result.limbs_ = BigInt::sub_magnitude(a.limbs_, b.limbs_);
        result.negative_ = a.negative_;
    } else {
        result.limbs_ = BigInt::sub_magnitude(b.limbs_, a.limbs_);
        result.negative_ = b.negative_;
    }
    // Equal magnitudes of opposite sign cancel to zero limbs, and trimming also clears the sign
    // taken from a.
    result.trim();
    return result;
}

BigInt operator-(const BigInt& a, const BigInt& b)
{
    return a + (-b);
}

BigInt operator*(const BigInt& a, const BigInt& b)
{
    BigInt result;
    if (a.limbs_.empty() || b.limbs_.empty()) {
        return result;
    }
    std::vector<std::uint64_t> wide(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size() || carry != 0; ++j) {
            // Cell, carry and product together stay below kBase squared, well within 64 bits,
            // because each cell is reduced before the next row adds to it.
            std::uint64_t current = wide[i + j] + carry;
            if (j < b.limbs_.size()) {
                current += static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j];
            }
            wide[i + j] = current % kBase;
            carry = current / kBase;
        }
    }
    result.limbs_.assign(wide.begin(), wide.end());
    result.negative_ = a.negative_ != b.negative_;
    result.trim();
    return result;
}

// Rounds toward zero, so -7 / 2 is -3. Dividing by zero gives zero instead of failing.
BigInt operator/(const BigInt& a, std::int64_t divisor)
{
    if (divisor == 0) {
        return BigInt();
    }
    BigInt result = a;
    BigInt::div_magnitude(result.limbs_, magnitude_of(divisor));
    result.negative_ = a.negative_ != (divisor < 0);
    result.trim();
    return result;
}

// The result takes the sign of a, whatever the divisor's: -7 % 2 and -7 % -2 are both -1. This
// matches operator/, so quotient times divisor plus remainder gives a back for a nonzero divisor.
std::int64_t operator%(const BigInt& a, std::int64_t divisor)
{
    if (divisor == 0) {
        return 0;
    }
    // A copy, because the division overwrites its limbs.
    std::vector<std::uint32_t> limbs = a.limbs_;
    const std::uint64_t remainder = BigInt::div_magnitude(limbs, magnitude_of(divisor));
    // |remainder| < |divisor| <= 2^63, so it fits with either sign.
    return a.negative_ ? static_cast<std::int64_t>(0 - remainder) : static_cast<std::int64_t>(remainder);
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) noexcept
{
    if (a.sign() != b.sign()) {
        return a.sign() <=> b.sign();
    }
    const int magnitude = BigInt::compare_magnitude(a.limbs_, b.limbs_);
    // Among negatives the larger magnitude is the smaller number: -5 sorts before -3.
    const int ordered = a.negative_ ? -magnitude : magnitude;
    return ordered <=> 0;
}

}  // namespace engine::compat
