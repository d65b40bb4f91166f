#pragma once
// A collider's volume in world space, reduced to a core (an axis-aligned box
// or a segment) inflated by a radius: a box is a box with radius 0, a sphere
// a zero-size box with a radius, a capsule a segment with a radius. Rotated
// boxes become the box that bounds them, which is all the game's flat,
// axis-aligned trigger zones need.

#include "engine/math/Vector3.h"

namespace engine {

struct WorldShape {
    enum class Core { Box, Segment };
    Core core = Core::Box;
    Vector3 a;          ///< box: minimum corner; segment: first end
    Vector3 b;          ///< box: maximum corner; segment: second end
    float radius = 0.0f;

    [[nodiscard]] static WorldShape box(Vector3 center, Vector3 half_extents);
    [[nodiscard]] static WorldShape sphere(Vector3 center, float radius);
    [[nodiscard]] static WorldShape capsule(Vector3 end_a, Vector3 end_b, float radius);

    /// The point of the core nearest to p.
    [[nodiscard]] Vector3 closest_core_point(Vector3 p) const;
    /// Distance between the cores (0 when they touch).
    [[nodiscard]] static float core_distance(const WorldShape& s, const WorldShape& t);
    /// Touching counts as overlapping.
    [[nodiscard]] static bool overlap(const WorldShape& s, const WorldShape& t);
};

}  // namespace engine
