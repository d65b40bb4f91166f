/*
 * Builds unit quaternions from Euler angles, an axis and angle, or directions, reads Euler angles
 * back, and measures and blends rotations. from_euler and euler_angles rely on the same axis
 * order, so a change to one must be mirrored in the other. look_rotation hands a parallel up to
 * from_to_rotation, which in turn uses angle_axis for opposite directions. Both blends end in
 * normalize, and rotate_towards turns a step in degrees into a fraction for slerp_unclamped.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {
namespace {

// Wraps degrees into [0, 360). A tiny negative input would otherwise land
// on 360 itself after rounding to float.
float wrap_degrees(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r < 0.0) {
        r += 360.0;
    }
    auto f = static_cast<float>(r);
    if (f >= 360.0f) {
        f = 0.0f;
    }
    return f;
}

// Rotation matrix (rows r0, r1, r2 of columns right, up, forward) to a unit quaternion.
Quaternion from_basis(Vector3 right, Vector3 up, Vector3 fwd) {
    const float m00 = right.x, m01 = up.x, m02 = fwd.x;
    const float m10 = right.y, m11 = up.y, m12 = fwd.y;
    const float m20 = right.z, m21 = up.z, m22 = fwd.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by s, four times a component known to be large there, so the divisor
    // stays well away from zero. A half turn about Y has diagonal (-1, 1, -1) and trace -1, so it
    // takes the third branch with s = 4 and y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::normalize(q);
}

}  // namespace

Quaternion Quaternion::from_euler(float x_deg, float y_deg, float z_deg) {
    const float hx = x_deg * Mathf::kDeg2Rad * 0.5f;
    const float hy = y_deg * Mathf::kDeg2Rad * 0.5f;
    const float hz = z_deg * Mathf::kDeg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vector3 Quaternion::euler_angles() const {
    // Matrix entries of R = Ry * Rx * Rz, in double so the poles resolve cleanly.
    const double n = static_cast<double>(x) * x + static_cast<double>(y) * y +
                     static_cast<double>(z) * z + static_cast<double>(w) * w;
    if (n <= 0.0) {
        return Vector3::zero();
    }
    // Scaling by 2 / n instead of 2 gives the right matrix even when the quaternion isn't unit
    // length.
    const double s = 2.0 / n;
    const double qx = x, qy = y, qz = z, qw = w;
    const double m02 = s * (qx * qz + qw * qy);
    const double m12 = s * (qy * qz - qw * qx);
    const double m22 = 1.0 - s * (qx * qx + qy * qy);
    const double m10 = s * (qx * qy + qw * qz);
    const double m11 = 1.0 - s * (qx * qx + qz * qz);
    const double m00 = 1.0 - s * (qy * qy + qz * qz);
    const double m20 = s * (qx * qz - qw * qy);

    constexpr double kRad2DegD = 57.29577951308232;
    const double sin_x = -m12;
    double ex = 0.0;
    double ey = 0.0;
    double ez = 0.0;
    // At a pole cos(x) is zero, so the entries read by the last branch vanish and only one
    // combination of y and z survives. All of it goes to y: angles (90, 50, 20) read back as (90,
    // 30, 0). The cutoffs also keep asin inside its domain.
    if (sin_x >= 1.0 - 1e-7) {
        ex = 90.0;
        ey = std::atan2(-m20, m00) * kRad2DegD;
    } else if (sin_x <= -1.0 + 1e-7) {
        ex = -90.0;
        ey = std::atan2(-m20, m00) * kRad2DegD;
    } else {
        ex = std::asin(sin_x) * kRad2DegD;
        ey = std::atan2(m02, m22) * kRad2DegD;
        ez = std::atan2(m10, m11) * kRad2DegD;
    }
    return {wrap_degrees(ex), wrap_degrees(ey), wrap_degrees(ez)};
}

Quaternion Quaternion::angle_axis(float angle_deg, Vector3 axis) {
    const float m = axis.magnitude();
    if (m < 1e-6f) {
        return identity();
    }
    const float half = angle_deg * Mathf::kDeg2Rad * 0.5f;
    const float s = std::sin(half) / m;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::from_to_rotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqr_magnitude() == 0.0f || b.sqr_magnitude() == 0.0f) {
        return identity();
    }
    const float d = Vector3::dot(a, b);
    // Near a half turn both the cross product and 1 + d approach zero, which would leave normalize
    // no reliable axis.
    if (d < -0.999999f) {
        // Opposite directions: any perpendicular axis gives a half turn.
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        if (axis.sqr_magnitude() < 1e-6f) {
            axis = Vector3::cross(Vector3::up(), a);
        }
        return angle_axis(180.0f, axis);
    }
    const Vector3 c = Vector3::cross(a, b);
    // This is the half-angle quaternion scaled by 2 cos(angle / 2), so normalising is enough and
    // no trigonometry is needed. At 90 degrees c has length 1 and w is 1; both become 0.7071.
    return normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::look_rotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqr_magnitude() == 0.0f) {
        return identity();
    }
    const Vector3 r = Vector3::cross(up, f);
    // up isn't normalised first, so a zero or very short up lands here as well as a parallel one.
    if (r.sqr_magnitude() < 1e-12f) {
        return from_to_rotation(Vector3::forward(), f);
    }
    const Vector3 rn = r.normalized();
    return from_basis(rn, Vector3::cross(f, rn), f);
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // fabs makes q and -q count as one rotation, and min stops rounding from pushing acos out of
    // its domain.
    const float d = Mathf::min(std::fabs(dot(a, b)), 1.0f);
    // Rotations less than about 0.16 degrees apart report 0, which makes rotate_towards return its
    // target outright.
    if (d > 1.0f - 1e-6f) {
        return 0.0f;
    }
    return std::acos(d) * 2.0f * Mathf::kRad2Deg;
}

Quaternion Quaternion::normalize(Quaternion q) {
    const float m = std::sqrt(dot(q, q));
    // The negated comparison sends a NaN length to identity too.
    if (!(m > 1e-30f) || !std::isfinite(m)) {
        return identity();
    }
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::inverse(Quaternion q) {
    const float n = dot(q, q);
    if (!(n > 0.0f)) {
        return identity();
    }
    // Dividing the conjugate by the squared length also inverts non-unit input: (0, 0, 0, 2) has n
    // = 4 and gives w = 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::lerp_unclamped(Quaternion a, Quaternion b, float t) {
    // Flipping the weight blends towards -b, the same rotation as b but on the shorter arc.
    const float sb = dot(a, b) < 0.0f ? -t : t;
    const float sa = 1.0f - t;
    return normalize({a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb});
}

Quaternion Quaternion::slerp_unclamped(Quaternion a, Quaternion b, float t) {
    float d = dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly parallel: sin(theta) vanishes, and the straight blend is exact enough.
    if (d < 0.9995f) {
        const float theta = std::acos(d);
        const float sin_theta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sin_theta;
        wb = std::sin(t * theta) / sin_theta;
    }
    return normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::rotate_towards(Quaternion from, Quaternion to, float max_degrees) {
    const float total = angle(from, to);
    if (total == 0.0f) {
        return to;
    }
    // With 90 degrees to go and a limit of 30, t is 1/3.
    return slerp_unclamped(from, to, Mathf::min(1.0f, max_degrees / total));
}

}  // namespace engine
