#include "engine/world/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vector3 clamp_to_box(Vector3 p, Vector3 lo, Vector3 hi) {
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

Vector3 on_segment(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

float box_box_distance(const WorldShape& s, const WorldShape& t) {
    auto gap = [](float lo1, float hi1, float lo2, float hi2) {
        if (hi1 < lo2) return lo2 - hi1;
        if (hi2 < lo1) return lo1 - hi2;
        return 0.0f;
    };
    const Vector3 g{gap(s.a.x, s.b.x, t.a.x, t.b.x), gap(s.a.y, s.b.y, t.a.y, t.b.y), gap(s.a.z, s.b.z, t.a.z, t.b.z)};
    return g.magnitude();
}

/// The distance from a point moving along a segment to a convex core is
/// convex in the segment parameter, so a ternary search finds its minimum.
float segment_to_core(Vector3 a, Vector3 b, const WorldShape& other) {
    auto dist = [&](float t) {
        const Vector3 p = on_segment(a, b, t);
        return Vector3::distance(p, other.closest_core_point(p));
    };
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i < 60; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        if (dist(m1) <= dist(m2)) hi = m2;
        else lo = m1;
    }
    return std::min({dist(0.0f), dist(1.0f), dist((lo + hi) * 0.5f)});
}

}  // namespace

WorldShape WorldShape::box(Vector3 center, Vector3 half) {
    const Vector3 h{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    return {Core::Box, center - h, center + h, 0.0f};
}

WorldShape WorldShape::sphere(Vector3 center, float radius) {
    return {Core::Box, center, center, std::fabs(radius)};
}

WorldShape WorldShape::capsule(Vector3 end_a, Vector3 end_b, float radius) {
    return {Core::Segment, end_a, end_b, std::fabs(radius)};
}

Vector3 WorldShape::closest_core_point(Vector3 p) const {
    if (core == Core::Box) return clamp_to_box(p, a, b);
    const Vector3 d = b - a;
    const float len2 = d.sqr_magnitude();
    if (len2 <= 0.0f) return a;
    const float t = std::clamp(Vector3::dot(p - a, d) / len2, 0.0f, 1.0f);
    return on_segment(a, b, t);
}

float WorldShape::core_distance(const WorldShape& s, const WorldShape& t) {
    if (s.core == Core::Box && t.core == Core::Box) return box_box_distance(s, t);
    if (s.core == Core::Segment) return segment_to_core(s.a, s.b, t);
    return segment_to_core(t.a, t.b, s);
}

namespace {

/// The gap between the boxes around two cores: never more than the cores'
/// distance, so a gap beyond the reach settles a miss without the search.
float bounds_gap(const WorldShape& s, const WorldShape& t) {
    auto gap = [](float lo1, float hi1, float lo2, float hi2) {
        if (hi1 < lo2) return lo2 - hi1;
        if (hi2 < lo1) return lo1 - hi2;
        return 0.0f;
    };
    const Vector3 slo = Vector3::min(s.a, s.b), shi = Vector3::max(s.a, s.b);
    const Vector3 tlo = Vector3::min(t.a, t.b), thi = Vector3::max(t.a, t.b);
    const Vector3 g{gap(slo.x, shi.x, tlo.x, thi.x), gap(slo.y, shi.y, tlo.y, thi.y), gap(slo.z, shi.z, tlo.z, thi.z)};
    return g.magnitude();
}

}  // namespace

bool WorldShape::overlap(const WorldShape& s, const WorldShape& t) {
    // A small slack keeps shapes that touch exactly from flickering with rounding.
    const float reach = s.radius + t.radius + 1e-5f;
    if (s.core == Core::Box && t.core == Core::Box) return box_box_distance(s, t) <= reach;
    // A segment's distance is the least of its ends' and the searched
    // nearest point's, so an end within reach answers at once; boxes far
    // apart (with room for rounding) answer a miss. Either way the answer
    // is the full search's.
    const WorldShape& seg = s.core == Core::Segment ? s : t;
    const WorldShape& other = &seg == &s ? t : s;
    for (const float end : {0.0f, 1.0f}) {
        const Vector3 p = on_segment(seg.a, seg.b, end);
        if (Vector3::distance(p, other.closest_core_point(p)) <= reach) return true;
    }
    if (bounds_gap(s, t) > reach * 1.001f + 1e-4f) return false;
    return core_distance(s, t) <= reach;
}

}  // namespace engine
