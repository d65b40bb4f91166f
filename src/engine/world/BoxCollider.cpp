/*
 * Turns the local box into a world shape that is axis-aligned: a rotated box is replaced by the
 * smallest upright box around it, so contacts are looser at the corners.
 */
#include "engine/world/BoxCollider.h"

#include <cmath>

#include "engine/Transform.h"

namespace engine {

WorldShape BoxCollider::world_shape() const {
    const Transform& t = transform();
    const Vector3 half = Vector3::scale(size_, t.lossy_scale()) * 0.5f;
    // Bound the rotated box: each world axis gathers |R| times the half sizes.
    const Quaternion q = t.rotation();
    const Vector3 ax = q * Vector3::right(), ay = q * Vector3::up(), az = q * Vector3::forward();
    // A unit cube turned 45 degrees about z gets x and y extents of about 0.707 instead of 0.5.
    const Vector3 extent{
        std::fabs(ax.x) * half.x + std::fabs(ay.x) * half.y + std::fabs(az.x) * half.z,
        std::fabs(ax.y) * half.x + std::fabs(ay.y) * half.y + std::fabs(az.y) * half.z,
        std::fabs(ax.z) * half.x + std::fabs(ay.z) * half.y + std::fabs(az.z) * half.z,
    };
    return WorldShape::box(t.transform_point(center()), extent);
}

}  // namespace engine
