#pragma once
// An 8-bit RGBA colour, the form colours take in files and on screen.

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}

    /// Each channel becomes round(clamp01(c) * 255) with halves to even; NaN gives 0.
    [[nodiscard]] static Color32 from_color(Color c) {
        return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
    }
    /// Each channel divided by 255.
    [[nodiscard]] constexpr Color to_color() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }

    /// Channel blend with t clamped, truncated towards zero to bytes.
    [[nodiscard]] static Color32 lerp(Color32 x, Color32 y, float t) { return lerp_unclamped(x, y, Mathf::clamp01(t)); }
    /// Like lerp without clamping t; results wrap modulo 256 as byte casts do.
    [[nodiscard]] static Color32 lerp_unclamped(Color32 x, Color32 y, float t) {
        return {blend(x.r, y.r, t), blend(x.g, y.g, t), blend(x.b, y.b, t), blend(x.a, y.a, t)};
    }

    [[nodiscard]] static std::uint8_t to_byte(float c) {
        if (std::isnan(c)) {
            return 0;
        }
        return static_cast<std::uint8_t>(Mathf::round(Mathf::clamp01(c) * 255.0f));
    }

    friend constexpr bool operator==(Color32, Color32) = default;

private:
    [[nodiscard]] static std::uint8_t blend(std::uint8_t from, std::uint8_t to, float t) {
        const float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
        return static_cast<std::uint8_t>(static_cast<std::uint32_t>(Mathf::trunc_to_int(v)));
    }
};

}  // namespace engine
