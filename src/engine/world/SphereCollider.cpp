/*
 * Places the centre through the transform and scales the radius: 0.5 at max_scale() 2 gives 1.
 */
#include "engine/world/SphereCollider.h"

#include "engine/Transform.h"

namespace engine {

WorldShape SphereCollider::world_shape() const {
    return WorldShape::sphere(transform().transform_point(center()), radius_ * max_scale());
}

}  // namespace engine
