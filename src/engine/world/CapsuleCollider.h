/*
 * Holds a capsule's radius, height and axis in local units, stored as given without range checks.
 * The setters finish with shape_changed, which drops the kept world shape and tells the contact
 * step; a new setting that affects the volume needs the same call.
 */
#pragma once
#include "engine/world/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    [[nodiscard]] float radius() const noexcept { return radius_; }
    void set_radius(float r) noexcept {
        radius_ = r;
        shape_changed();
    }
    /// End to end, caps included; a height below twice the radius is a sphere.
    [[nodiscard]] float height() const noexcept { return height_; }
    void set_height(float h) noexcept {
        height_ = h;
        shape_changed();
    }
    [[nodiscard]] Axis direction() const noexcept { return direction_; }
    void set_direction(Axis a) noexcept {
        direction_ = a;
        shape_changed();
    }
    [[nodiscard]] WorldShape world_shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

}  // namespace engine
