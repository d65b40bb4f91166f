#pragma once
// A float RGBA colour. Channels are not clamped: arithmetic may leave
// [0, 1], and only the conversion to bytes clamps.

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    [[nodiscard]] static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// The engine's yellow is (255, 235, 4) in bytes, not pure (1, 1, 0).
    [[nodiscard]] static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    [[nodiscard]] static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    [[nodiscard]] static constexpr Color grey() { return gray(); }

    [[nodiscard]] static Color lerp(Color x, Color y, float t) { return lerp_unclamped(x, y, Mathf::clamp01(t)); }
    [[nodiscard]] static constexpr Color lerp_unclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    [[nodiscard]] constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    /// Rec. 601 luma weights, as the engine's grey-scale has always used.
    [[nodiscard]] constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    [[nodiscard]] constexpr float max_color_component() const {
        const float rg = r > g ? r : g;
        return rg > b ? rg : b;
    }

    /// "#RRGGBB" (alpha 1) or "#RRGGBBAA", hex digits in either case.
    /// Anything else gives none.
    [[nodiscard]] static std::optional<Color> from_html(std::string_view text);
    /// Upper-case "#RRGGBB", or "#RRGGBBAA" when with_alpha, via the byte form.
    [[nodiscard]] std::string to_html(bool with_alpha = false) const;

    constexpr Color& operator+=(Color o) { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }
    constexpr Color& operator-=(Color o) { r -= o.r; g -= o.g; b -= o.b; a -= o.a; return *this; }
    constexpr Color& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
};

[[nodiscard]] constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
[[nodiscard]] constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
[[nodiscard]] constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
[[nodiscard]] constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
[[nodiscard]] constexpr Color operator*(float s, Color x) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
[[nodiscard]] constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }

/// Approximate per channel, with the same squared-distance rule as vectors.
[[nodiscard]] constexpr bool operator==(Color x, Color y) {
    const float dr = x.r - y.r;
    const float dg = x.g - y.g;
    const float db = x.b - y.b;
    const float da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-5f * 1e-5f;
}
[[nodiscard]] constexpr bool operator!=(Color x, Color y) { return !(x == y); }

}  // namespace engine
