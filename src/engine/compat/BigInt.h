#pragma once

// A signed arbitrary-precision integer with decimal text in and out, enough
// for big-number counters and their unit texts.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::compat {

class BigInt {
public:
    BigInt() noexcept = default;
    // Implicit, so counters mix with integer literals: `coins += 5`.
    BigInt(std::int64_t value);

    // Optional surrounding white space, an optional '+' or '-', then one or
    // more decimal digits; nothing else (no grouping, no decimal point).
    [[nodiscard]] static std::optional<BigInt> parse(std::string_view text);

    // Decimal digits with a leading '-' when negative.
    [[nodiscard]] std::string to_string() const;

    [[nodiscard]] bool is_zero() const noexcept { return limbs_.empty(); }
    [[nodiscard]] bool is_negative() const noexcept { return negative_; }
    // -1, 0 or 1.
    [[nodiscard]] int sign() const noexcept { return limbs_.empty() ? 0 : (negative_ ? -1 : 1); }
    [[nodiscard]] BigInt abs() const;
    // None when the value does not fit.
    [[nodiscard]] std::optional<std::int64_t> to_int64() const noexcept;

    [[nodiscard]] BigInt operator-() const;
    friend BigInt operator+(const BigInt& a, const BigInt& b);
    friend BigInt operator-(const BigInt& a, const BigInt& b);
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    // Truncated toward zero, remainder with the sign of the dividend, as in C#.
    // Precondition: divisor != 0; a zero divisor gives 0.
    friend BigInt operator/(const BigInt& a, std::int64_t divisor);
    friend std::int64_t operator%(const BigInt& a, std::int64_t divisor);
    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
    BigInt& operator/=(std::int64_t divisor) { return *this = *this / divisor; }

    friend bool operator==(const BigInt& a, const BigInt& b) noexcept = default;
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) noexcept;

private:
    // Base 10^9 digits, least significant first; no leading zero limbs.
    std::vector<std::uint32_t> limbs_;
    // Never true for zero.
    bool negative_ = false;

    void trim() noexcept;
    static int compare_magnitude(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) noexcept;
    static std::vector<std::uint32_t> add_magnitude(const std::vector<std::uint32_t>& a,
                                                    const std::vector<std::uint32_t>& b);
    // Requires |a| >= |b|.
    static std::vector<std::uint32_t> sub_magnitude(const std::vector<std::uint32_t>& a,
                                                    const std::vector<std::uint32_t>& b);
    // Divides the magnitude in place and returns the remainder.
    static std::uint64_t div_magnitude(std::vector<std::uint32_t>& limbs, std::uint64_t divisor) noexcept;
};

}  // namespace engine::compat
