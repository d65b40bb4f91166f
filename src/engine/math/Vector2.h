#pragma once
// A 2D float vector with value semantics. Equality is approximate (see
// operator==) because game code compares positions produced by arithmetic.

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    [[nodiscard]] static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    [[nodiscard]] static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

    /// Component by index 0..1; any other index reads y.
    [[nodiscard]] constexpr float operator[](int i) const { return i == 0 ? x : y; }

    [[nodiscard]] constexpr float sqr_magnitude() const { return x * x + y * y; }
    [[nodiscard]] float magnitude() const { return Mathf::sqrt(sqr_magnitude()); }
    /// Unit vector, or zero when the magnitude is at most 1e-5.
    [[nodiscard]] Vector2 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }
    void normalize() { *this = normalized(); }

    [[nodiscard]] static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// The z of the 3D cross product: positive when b lies counter-clockwise of a.
    [[nodiscard]] static constexpr float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    [[nodiscard]] static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    [[nodiscard]] static constexpr Vector2 min(Vector2 a, Vector2 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    [[nodiscard]] static constexpr Vector2 max(Vector2 a, Vector2 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    [[nodiscard]] static float distance(Vector2 a, Vector2 b) {
        return Vector2{a.x - b.x, a.y - b.y}.magnitude();
    }
    [[nodiscard]] static Vector2 lerp(Vector2 a, Vector2 b, float t) { return lerp_unclamped(a, b, Mathf::clamp01(t)); }
    [[nodiscard]] static constexpr Vector2 lerp_unclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Steps towards target by at most max_delta (a distance), never overshooting.
    [[nodiscard]] static Vector2 move_towards(Vector2 current, Vector2 target, float max_delta) {
        const float dx = target.x - current.x;
        const float dy = target.y - current.y;
        const float sq = dx * dx + dy * dy;
        if (sq == 0.0f || (max_delta >= 0.0f && sq <= max_delta * max_delta)) {
            return target;
        }
        const float d = Mathf::sqrt(sq);
        return {current.x + dx / d * max_delta, current.y + dy / d * max_delta};
    }
    /// Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    [[nodiscard]] static float angle(Vector2 from, Vector2 to) {
        const float denom = Mathf::sqrt(from.sqr_magnitude() * to.sqr_magnitude());
        if (denom < 1e-15f) {
            return 0.0f;
        }
        return Mathf::acos(Mathf::clamp(dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::kRad2Deg;
    }
    /// Angle in degrees, positive counter-clockwise from `from` to `to`.
    [[nodiscard]] static float signed_angle(Vector2 from, Vector2 to) {
        return angle(from, to) * Mathf::sign(cross(from, to));
    }
    [[nodiscard]] static Vector2 clamp_magnitude(Vector2 v, float max_length) {
        const float sq = v.sqr_magnitude();
        if (sq > max_length * max_length) {
            const float m = Mathf::sqrt(sq);
            return {v.x / m * max_length, v.y / m * max_length};
        }
        return v;
    }
    /// Mirror of v about the line with the given normal.
    [[nodiscard]] static constexpr Vector2 reflect(Vector2 v, Vector2 normal) {
        const float f = -2.0f * dot(normal, v);
        return {f * normal.x + v.x, f * normal.y + v.y};
    }
    [[nodiscard]] static constexpr Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }

    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
};

[[nodiscard]] constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
[[nodiscard]] constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
[[nodiscard]] constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
[[nodiscard]] constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
[[nodiscard]] constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
[[nodiscard]] constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }

/// Approximate: the squared distance is below (1e-5)^2.
[[nodiscard]] constexpr bool operator==(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-5f * 1e-5f;
}
[[nodiscard]] constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

/// Exact component-wise equality, for tests and change detection.
[[nodiscard]] constexpr bool exactly_equal(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace engine
