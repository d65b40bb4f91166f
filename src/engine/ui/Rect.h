#pragma once
// An axis-aligned rectangle: position of the minimum corner plus a size.
// For the immediate-mode GUI the minimum corner is the upper left (y grows
// downwards); everywhere else it is the lower left.

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    [[nodiscard]] static constexpr Rect min_max(float x_min, float y_min, float x_max, float y_max) {
        return {x_min, y_min, x_max - x_min, y_max - y_min};
    }

    [[nodiscard]] constexpr float x_min() const { return x; }
    [[nodiscard]] constexpr float y_min() const { return y; }
    [[nodiscard]] constexpr float x_max() const { return x + width; }
    [[nodiscard]] constexpr float y_max() const { return y + height; }
    [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Minimum edges inclusive, maximum edges exclusive; a negative size is
    /// read as the mirrored rectangle.
    [[nodiscard]] constexpr bool contains(Vector2 p) const {
        const float x0 = width < 0.0f ? x + width : x;
        const float x1 = width < 0.0f ? x : x + width;
        const float y0 = height < 0.0f ? y + height : y;
        const float y1 = height < 0.0f ? y : y + height;
        return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1;
    }

    /// Approximate, like the vector types.
    friend bool operator==(const Rect& a, const Rect& b) {
        return Mathf::approximately(a.x, b.x) && Mathf::approximately(a.y, b.y) &&
               Mathf::approximately(a.width, b.width) && Mathf::approximately(a.height, b.height);
    }
};

}  // namespace engine
