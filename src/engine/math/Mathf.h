#pragma once
// Single-precision scalar helpers shared by every engine and game module.
// Everything here computes in float on purpose: game values are float and
// must match bit for bit between runs, so nothing is widened to double and
// the build forbids FMA contraction.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

class Mathf {
public:
    Mathf() = delete;

    static constexpr float kPI = 3.14159274f;
    static constexpr float kDeg2Rad = 0.017453292f;
    static constexpr float kRad2Deg = 57.29578f;
    /// The smallest positive (subnormal) float, not the machine epsilon.
    static constexpr float kEpsilon = 1.401298e-45f;
    static constexpr float kMaxValue = FLT_MAX;
    static constexpr float kMinValue = -FLT_MAX;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr float kNegativeInfinity = -std::numeric_limits<float>::infinity();

    // --- thin wrappers, so callers never pick a double overload by accident --
    [[nodiscard]] static float abs(float v) { return std::fabs(v); }
    [[nodiscard]] static int abs(int v) { return v < 0 ? -v : v; }
    [[nodiscard]] static float min(float a, float b) { return a < b ? a : b; }
    [[nodiscard]] static float max(float a, float b) { return a > b ? a : b; }
    [[nodiscard]] static int min(int a, int b) { return a < b ? a : b; }
    [[nodiscard]] static int max(int a, int b) { return a > b ? a : b; }
    [[nodiscard]] static float sqrt(float v) { return std::sqrt(v); }
    [[nodiscard]] static float pow(float v, float p) { return std::pow(v, p); }
    [[nodiscard]] static float exp(float v) { return std::exp(v); }
    [[nodiscard]] static float log(float v) { return std::log(v); }
    [[nodiscard]] static float log10(float v) { return std::log10(v); }
    [[nodiscard]] static float sin(float rad) { return std::sin(rad); }
    [[nodiscard]] static float cos(float rad) { return std::cos(rad); }
    [[nodiscard]] static float tan(float rad) { return std::tan(rad); }
    [[nodiscard]] static float asin(float v) { return std::asin(v); }
    [[nodiscard]] static float acos(float v) { return std::acos(v); }
    [[nodiscard]] static float atan(float v) { return std::atan(v); }
    [[nodiscard]] static float atan2(float y, float x) { return std::atan2(y, x); }
    [[nodiscard]] static float floor(float v) { return std::floor(v); }
    [[nodiscard]] static float ceil(float v) { return std::ceil(v); }

    /// Rounds to the nearest integer, exact halves to the even neighbour
    /// (0.5 -> 0, 1.5 -> 2, 2.5 -> 2), independent of the FPU rounding mode.
    [[nodiscard]] static float round(float v) {
        if (!std::isfinite(v)) {
            return v;
        }
        const float down = std::floor(v);
        const float frac = v - down;  // exact: both share the exponent range
        if (frac > 0.5f) {
            return down + 1.0f;
        }
        if (frac < 0.5f) {
            return down;
        }
        return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
    }

    /// Float -> int32 conversions saturate at the int range; NaN gives 0.
    [[nodiscard]] static std::int32_t round_to_int(float v) { return trunc_to_int(round(v)); }
    [[nodiscard]] static std::int32_t floor_to_int(float v) { return trunc_to_int(std::floor(v)); }
    [[nodiscard]] static std::int32_t ceil_to_int(float v) { return trunc_to_int(std::ceil(v)); }
    /// Toward zero, the plain (int) cast of game code made total.
    [[nodiscard]] static std::int32_t trunc_to_int(float v) {
        if (std::isnan(v)) {
            return 0;
        }
        if (v >= 2147483648.0f) {
            return std::numeric_limits<std::int32_t>::max();
        }
        if (v <= -2147483648.0f) {
            return std::numeric_limits<std::int32_t>::min();
        }
        return static_cast<std::int32_t>(v);
    }

    [[nodiscard]] static float clamp(float v, float lo, float hi) {
        if (v < lo) {
            return lo;
        }
        if (v > hi) {
            return hi;
        }
        return v;
    }
    [[nodiscard]] static int clamp(int v, int lo, int hi) {
        if (v < lo) {
            return lo;
        }
        if (v > hi) {
            return hi;
        }
        return v;
    }
    [[nodiscard]] static float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

    /// sign(0) is 1: callers use it to pick a direction and never want none.
    [[nodiscard]] static float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    [[nodiscard]] static float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    [[nodiscard]] static float lerp_unclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where `value` sits between a and b, clamped to [0, 1]; 0 when a == b.
    [[nodiscard]] static float inverse_lerp(float a, float b, float value) {
        return a != b ? clamp01((value - a) / (b - a)) : 0.0f;
    }

    /// t wrapped into [0, length].
    [[nodiscard]] static float repeat(float t, float length) {
        return clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    [[nodiscard]] static float ping_pong(float t, float length) {
        const float r = repeat(t, length * 2.0f);
        return length - std::fabs(r - length);
    }

    /// Steps towards target by at most max_delta; a negative delta moves away.
    [[nodiscard]] static float move_towards(float current, float target, float max_delta) {
        if (std::fabs(target - current) <= max_delta) {
            return target;
        }
        return current + sign(target - current) * max_delta;
    }

    /// Shortest signed difference between two angles in degrees, in (-180, 180].
    [[nodiscard]] static float delta_angle(float current, float target) {
        float d = repeat(target - current, 360.0f);
        if (d > 180.0f) {
            d -= 360.0f;
        }
        return d;
    }
    [[nodiscard]] static float lerp_angle(float a, float b, float t) { return a + delta_angle(a, b) * clamp01(t); }
    [[nodiscard]] static float move_towards_angle(float current, float target, float max_delta) {
        const float d = delta_angle(current, target);
        if (-max_delta < d && d < max_delta) {
            return target;
        }
        return move_towards(current, current + d, max_delta);
    }

    /// Hermite ease between from and to; t is clamped to [0, 1].
    [[nodiscard]] static float smooth_step(float from, float to, float t) {
        t = clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    /// Relative comparison with an absolute floor of a few subnormals, so
    /// values near zero compare equal only when they are (almost) zero.
    [[nodiscard]] static bool approximately(float a, float b) {
        return std::fabs(b - a) < max(1e-6f * max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
    }
};

}  // namespace engine
