#pragma once
// Integer and floating helpers with the rounding the game's numbers were
// tuned with: integer lerps truncate toward zero, integer powers wrap at 32
// bits, and clamps test the lower bound first.

#include <cstdint>

#include "engine/math/Vector3.h"

namespace Kavendro::Util {

class MathUtil {
public:
    MathUtil() = delete;

    static constexpr double PI_HALF = 1.5707963267948966;
    static constexpr double TAU = 6.283185307179586;
    static constexpr double PHI = 1.618033988749895;
    static constexpr double SQRT2 = 1.4142135623730951;

    [[nodiscard]] static bool IsOdd(std::int32_t num) { return (num & 1) != 0; }
    [[nodiscard]] static bool IsOdd(std::uint32_t num) { return (num & 1u) != 0; }
    [[nodiscard]] static bool IsOdd(std::int64_t num) { return (num & 1) != 0; }
    [[nodiscard]] static bool IsOdd(std::uint64_t num) { return (num & 1u) != 0; }

    /// min is tested first, so it wins when min > max; a NaN value gives max.
    [[nodiscard]] static std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max);
    [[nodiscard]] static std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max);
    [[nodiscard]] static double Clamp(double value, double min, double max);
    [[nodiscard]] static double Clamp01(double value) { return Clamp(value, 0.0, 1.0); }

    /// t clamped to 0..1, t * (b - a) + a in t's precision, truncated toward zero.
    [[nodiscard]] static std::int32_t Lerp(std::int32_t a, std::int32_t b, float t);
    [[nodiscard]] static std::int32_t Lerp(std::int32_t a, std::int32_t b, double t);
    /// Loses precision above 2^24: the sum is computed in float.
    [[nodiscard]] static std::int64_t Lerp(std::int64_t a, std::int64_t b, float t);
    [[nodiscard]] static std::int64_t Lerp(std::int64_t a, std::int64_t b, double t);
    [[nodiscard]] static double Lerp(double a, double b, double t);

    [[nodiscard]] static double Repeat(double t, double length);
    [[nodiscard]] static double PingPong(double t, double length);
    [[nodiscard]] static std::int32_t Repeat(std::int32_t point, std::int32_t length, bool isMirror);
    [[nodiscard]] static std::int64_t Repeat(std::int64_t point, std::int64_t length, bool isMirror);

    /// Truncated quotient; result gets the remainder with the sign of a. A zero
    /// divisor gives quotient 0 and a as the remainder, and the one quotient
    /// that does not fit (MIN / -1) wraps to MIN with remainder 0.
    [[nodiscard]] static std::int32_t DivRem(std::int32_t a, std::int32_t b, std::int32_t& result);
    [[nodiscard]] static std::int64_t DivRem(std::int64_t a, std::int64_t b, std::int64_t& result);
    [[nodiscard]] static std::uint32_t DivRem(std::uint32_t a, std::uint32_t b, std::uint32_t& result);
    [[nodiscard]] static std::uint64_t DivRem(std::uint64_t a, std::uint64_t b, std::uint64_t& result);
    /// Floored quotient; result = a - quotient * b takes the sign of b.
    [[nodiscard]] static float DivRem(float a, float b, float& result);
    [[nodiscard]] static double DivRem(double a, double b, double& result);

    [[nodiscard]] static float SqrDistance(engine::Vector3 a, engine::Vector3 b);
    /// The quadratic Bezier point; factor is not clamped.
    [[nodiscard]] static engine::Vector3 Calc_Bezier(engine::Vector3 start, engine::Vector3 middle,
                                                     engine::Vector3 end, float factor);
    /// Where factor sits between a and b, 0..1; falls as factor rises when b < a.
    /// Nearly equal bounds give 0 below a and 1 from a on.
    [[nodiscard]] static float Calc_Percent_Between_A_and_B(float a, float b, float factor);
    [[nodiscard]] static float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue,
                                                           float bValue);
    /// 1 for pow <= 0; otherwise the product wraps at 32 bits.
    [[nodiscard]] static std::int32_t PowInt(std::int32_t value, std::int32_t pow);
};

}  // namespace Kavendro::Util
