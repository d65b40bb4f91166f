#pragma once
// A rotation as a float quaternion (x, y, z, w). Euler angles are degrees
// in the engine's order: a rotation from (x, y, z) turns about Z first, then
// X, then Y, so q = qy * qx * qz. Equality is approximate (see operator==).

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    [[nodiscard]] static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    [[nodiscard]] static Quaternion from_euler(float x_deg, float y_deg, float z_deg);
    [[nodiscard]] static Quaternion from_euler(Vector3 degrees) { return from_euler(degrees.x, degrees.y, degrees.z); }
    /// Euler angles in degrees, each in [0, 360). At the poles (x = 90 or
    /// 270) the split between y and z is ambiguous; z is reported as 0 there.
    [[nodiscard]] Vector3 euler_angles() const;

    /// Rotation of angle_deg about axis; identity for a zero axis.
    [[nodiscard]] static Quaternion angle_axis(float angle_deg, Vector3 axis);
    /// The shortest rotation taking direction `from` to direction `to`.
    [[nodiscard]] static Quaternion from_to_rotation(Vector3 from, Vector3 to);
    /// Rotation whose forward is `forward` and whose up leans towards `up`.
    /// A zero forward gives identity; an up parallel to forward falls back to
    /// the shortest turn from the world forward.
    [[nodiscard]] static Quaternion look_rotation(Vector3 forward, Vector3 up = Vector3::up());

    [[nodiscard]] static constexpr float dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Angle in degrees between two rotations, [0, 180].
    [[nodiscard]] static float angle(Quaternion a, Quaternion b);
    /// Unit quaternion; identity when the length is (almost) zero.
    [[nodiscard]] static Quaternion normalize(Quaternion q);
    [[nodiscard]] Quaternion normalized() const { return normalize(*this); }
    [[nodiscard]] static Quaternion inverse(Quaternion q);

    /// Component-wise blend along the shorter arc, normalised; t clamped to [0, 1].
    [[nodiscard]] static Quaternion lerp(Quaternion a, Quaternion b, float t) {
        return lerp_unclamped(a, b, Mathf::clamp01(t));
    }
    [[nodiscard]] static Quaternion lerp_unclamped(Quaternion a, Quaternion b, float t);
    /// Constant-speed blend along the shorter arc; t clamped to [0, 1].
    [[nodiscard]] static Quaternion slerp(Quaternion a, Quaternion b, float t) {
        return slerp_unclamped(a, b, Mathf::clamp01(t));
    }
    [[nodiscard]] static Quaternion slerp_unclamped(Quaternion a, Quaternion b, float t);
    /// Turns `from` towards `to` by at most max_degrees, never past `to`.
    [[nodiscard]] static Quaternion rotate_towards(Quaternion from, Quaternion to, float max_degrees);
};

/// Composition: (a * b) applies b first, then a.
[[nodiscard]] constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// Rotates a vector (q assumed unit).
[[nodiscard]] constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const float x2 = q.x * 2.0f;
    const float y2 = q.y * 2.0f;
    const float z2 = q.z * 2.0f;
    const float xx = q.x * x2;
    const float yy = q.y * y2;
    const float zz = q.z * z2;
    const float xy = q.x * y2;
    const float xz = q.x * z2;
    const float yz = q.y * z2;
    const float wx = q.w * x2;
    const float wy = q.w * y2;
    const float wz = q.w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

/// Approximate: dot(a, b) > 1 - 1e-6. Note q and -q, the same rotation,
/// compare unequal; use Quaternion::angle to compare rotations.
[[nodiscard]] constexpr bool operator==(Quaternion a, Quaternion b) { return Quaternion::dot(a, b) > 1.0f - 1e-6f; }
[[nodiscard]] constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

[[nodiscard]] constexpr bool exactly_equal(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace engine
