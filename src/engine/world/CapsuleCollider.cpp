/*
 * Builds the world capsule from its core segment, the line between the two cap centres, plus a
 * radius. The core's ends follow the transform, while the radius takes the largest scale
 * component.
 */
#include "engine/world/CapsuleCollider.h"

#include <algorithm>

#include "engine/Transform.h"

namespace engine {

WorldShape CapsuleCollider::world_shape() const {
    const Transform& t = transform();
    const float scale = max_scale();
    // Height 2 and radius 0.5 give 0.5; height 0.8 would go negative, so it becomes a sphere.
    const float half_core = std::max(0.0f, height_ * 0.5f - radius_);
    Vector3 axis;
    if (direction_ == Axis::X) axis = Vector3::right();
    else if (direction_ == Axis::Z) axis = Vector3::forward();
    else axis = Vector3::up();
    const Vector3 c = center();
    return WorldShape::capsule(t.transform_point(c - axis * half_core), t.transform_point(c + axis * half_core),
                               radius_ * scale);
}

}  // namespace engine
