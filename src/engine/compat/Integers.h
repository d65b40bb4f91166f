#pragma once

// Integer and rounding rules of the managed runtime the game logic was written
// against: unchecked 32/64-bit arithmetic wraps, float-to-int casts truncate
// (but never hit C++ undefined behaviour), and round-to-int goes half to even.

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::compat {

// Two's-complement wrap of any 64-bit value into 32 bits (well defined since C++20).
[[nodiscard]] constexpr std::int32_t wrap_to_i32(std::int64_t value) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

[[nodiscard]] constexpr std::int32_t wrap_add_i32(std::int32_t a, std::int32_t b) noexcept
{
    return wrap_to_i32(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
}

[[nodiscard]] constexpr std::int32_t wrap_sub_i32(std::int32_t a, std::int32_t b) noexcept
{
    return wrap_to_i32(static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b));
}

[[nodiscard]] constexpr std::int32_t wrap_mul_i32(std::int32_t a, std::int32_t b) noexcept
{
    return wrap_to_i32(static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b));
}

// 64-bit counterparts for `long` arithmetic: done in unsigned, where wrapping is defined.
[[nodiscard]] constexpr std::int64_t wrap_add_i64(std::int64_t a, std::int64_t b) noexcept
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

[[nodiscard]] constexpr std::int64_t wrap_sub_i64(std::int64_t a, std::int64_t b) noexcept
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

[[nodiscard]] constexpr std::int64_t wrap_mul_i64(std::int64_t a, std::int64_t b) noexcept
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// Toward zero; NaN gives 0 and values outside the range saturate. A plain
// static_cast would be undefined behaviour for those, and the sanitizer build
// rightly aborts on it.
[[nodiscard]] inline std::int32_t trunc_to_i32(double value) noexcept
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -2147483649.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

[[nodiscard]] inline std::int32_t trunc_to_i32(float value) noexcept
{
    return trunc_to_i32(static_cast<double>(value));
}

[[nodiscard]] inline std::int64_t trunc_to_i64(double value) noexcept
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value < -9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

[[nodiscard]] inline std::int64_t trunc_to_i64(float value) noexcept
{
    return trunc_to_i64(static_cast<double>(value));
}

// Half to even, independent of the floating-point environment's rounding mode.
// value - floor(value) is exact for every double, so the tie test is exact too.
[[nodiscard]] inline double round_to_even(double value) noexcept
{
    if (!std::isfinite(value)) {
        return value;
    }
    const double floor_value = std::floor(value);
    const double fraction = value - floor_value;
    double result = floor_value;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor_value, 2.0) != 0.0)) {
        result = floor_value + 1.0;
    }
    // Keep the sign of a negative value that rounds to zero, as the runtime does.
    return std::copysign(result, value);
}

[[nodiscard]] inline float round_to_even(float value) noexcept
{
    return static_cast<float>(round_to_even(static_cast<double>(value)));
}

// Rounding to a number of decimals, half to even, the way the runtime does it:
// scale by 10^digits, round, scale back. Values too large to carry decimals are
// returned as they are. digits is clamped to 0..15.
[[nodiscard]] inline double round_to_even(double value, int digits) noexcept
{
    if (digits <= 0) {
        return round_to_even(value);
    }
    if (digits > 15) {
        digits = 15;
    }
    if (!(std::fabs(value) < 1e16)) {
        return value;
    }
    double power10 = 1.0;
    for (int i = 0; i < digits; ++i) {
        power10 *= 10.0;
    }
    return round_to_even(value * power10) / power10;
}

// The engine's round-to-int and the default integer rounding: half to even, saturating.
[[nodiscard]] inline std::int32_t round_half_even_to_i32(double value) noexcept
{
    return trunc_to_i32(round_to_even(value));
}

[[nodiscard]] inline std::int32_t round_half_even_to_i32(float value) noexcept
{
    return round_half_even_to_i32(static_cast<double>(value));
}

[[nodiscard]] inline std::int64_t round_half_even_to_i64(double value) noexcept
{
    return trunc_to_i64(round_to_even(value));
}

}  // namespace engine::compat
