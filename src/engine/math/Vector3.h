#pragma once
// A 3D float vector with value semantics, in the engine's left-handed frame:
// x right, y up, z forward. Equality is approximate (see operator==).

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    /// Widens with z = 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    /// Drops z.
    [[nodiscard]] constexpr Vector2 to_vector2() const { return {x, y}; }

    [[nodiscard]] static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    /// Component by index 0..2; any other index reads z.
    [[nodiscard]] constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    [[nodiscard]] constexpr float sqr_magnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float magnitude() const { return Mathf::sqrt(sqr_magnitude()); }
    /// Unit vector, or zero when the magnitude is at most 1e-5.
    [[nodiscard]] Vector3 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }
    void normalize() { *this = normalized(); }

    [[nodiscard]] static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// cross(up, forward) = right, as the left-handed frame expects.
    [[nodiscard]] static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    [[nodiscard]] static constexpr Vector3 min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    [[nodiscard]] static constexpr Vector3 max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    [[nodiscard]] static float distance(Vector3 a, Vector3 b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
    }
    [[nodiscard]] static Vector3 lerp(Vector3 a, Vector3 b, float t) { return lerp_unclamped(a, b, Mathf::clamp01(t)); }
    [[nodiscard]] static constexpr Vector3 lerp_unclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Steps towards target by at most max_delta (a distance), never overshooting.
    [[nodiscard]] static Vector3 move_towards(Vector3 current, Vector3 target, float max_delta) {
        const float dx = target.x - current.x;
        const float dy = target.y - current.y;
        const float dz = target.z - current.z;
        const float sq = dx * dx + dy * dy + dz * dz;
        if (sq == 0.0f || (max_delta >= 0.0f && sq <= max_delta * max_delta)) {
            return target;
        }
        const float d = Mathf::sqrt(sq);
        return {current.x + dx / d * max_delta, current.y + dy / d * max_delta, current.z + dz / d * max_delta};
    }
    /// Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    [[nodiscard]] static float angle(Vector3 from, Vector3 to) {
        const float denom = Mathf::sqrt(from.sqr_magnitude() * to.sqr_magnitude());
        if (denom < 1e-15f) {
            return 0.0f;
        }
        return Mathf::acos(Mathf::clamp(dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::kRad2Deg;
    }
    /// angle() signed so that a positive result is the turn that
    /// Quaternion::angle_axis(result, axis) applies to `from` to reach `to`.
    [[nodiscard]] static float signed_angle(Vector3 from, Vector3 to, Vector3 axis) {
        return angle(from, to) * Mathf::sign(dot(axis, cross(from, to)));
    }
    [[nodiscard]] static Vector3 clamp_magnitude(Vector3 v, float max_length) {
        const float sq = v.sqr_magnitude();
        if (sq > max_length * max_length) {
            const float m = Mathf::sqrt(sq);
            return {v.x / m * max_length, v.y / m * max_length, v.z / m * max_length};
        }
        return v;
    }
    /// v projected onto the line along `on_normal`; zero for a zero normal.
    [[nodiscard]] static constexpr Vector3 project(Vector3 v, Vector3 on_normal) {
        const float sq = dot(on_normal, on_normal);
        if (sq < Mathf::kEpsilon) {
            return zero();
        }
        const float d = dot(v, on_normal);
        return {on_normal.x * d / sq, on_normal.y * d / sq, on_normal.z * d / sq};
    }
    /// v with its component along `plane_normal` removed; v itself for a zero normal.
    [[nodiscard]] static constexpr Vector3 project_on_plane(Vector3 v, Vector3 plane_normal) {
        const float sq = dot(plane_normal, plane_normal);
        if (sq < Mathf::kEpsilon) {
            return v;
        }
        const float d = dot(v, plane_normal);
        return {v.x - plane_normal.x * d / sq, v.y - plane_normal.y * d / sq, v.z - plane_normal.z * d / sq};
    }
    [[nodiscard]] static constexpr Vector3 reflect(Vector3 v, Vector3 normal) {
        const float f = -2.0f * dot(normal, v);
        return {f * normal.x + v.x, f * normal.y + v.y, f * normal.z + v.z};
    }

    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
};

[[nodiscard]] constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
[[nodiscard]] constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
[[nodiscard]] constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
[[nodiscard]] constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
[[nodiscard]] constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
[[nodiscard]] constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }

/// Approximate: the squared distance is below (1e-5)^2.
[[nodiscard]] constexpr bool operator==(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < 1e-5f * 1e-5f;
}
[[nodiscard]] constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

/// Exact component-wise equality, for tests and change detection.
[[nodiscard]] constexpr bool exactly_equal(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace engine
