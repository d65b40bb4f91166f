/*
 * Keeps a box volume's local, unscaled size; changing it reports through shape_changed, so the
 * kept world shape is rebuilt.
 */
#pragma once
#include "engine/world/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    [[nodiscard]] Vector3 size() const noexcept { return size_; }
    void set_size(Vector3 s) noexcept {
        size_ = s;
        shape_changed();
    }
    [[nodiscard]] WorldShape world_shape() const override;

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
