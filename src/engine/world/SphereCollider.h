#pragma once
#include "engine/world/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    [[nodiscard]] float radius() const noexcept { return radius_; }
    void set_radius(float r) noexcept {
        radius_ = r;
        shape_changed();
    }
    /// The radius grows with the largest scale component.
    [[nodiscard]] WorldShape world_shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
