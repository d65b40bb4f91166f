#include "engine/world/SpriteRenderer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossy_scale();
    const Vector3 half{size.x * 0.5f * scale.x, size.y * 0.5f * scale.y, 0.0f};
    // The box of a rotated rectangle: each world axis gets the sum of the
    // rotated half-axes' absolute components.
    const Quaternion q = t.rotation();
    const Vector3 ax = q * Vector3{half.x, 0.0f, 0.0f};
    const Vector3 ay = q * Vector3{0.0f, half.y, 0.0f};
    return {t.position(),
            {std::fabs(ax.x) + std::fabs(ay.x), std::fabs(ax.y) + std::fabs(ay.y), std::fabs(ax.z) + std::fabs(ay.z)}};
}

}  // namespace engine
