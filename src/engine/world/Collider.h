#pragma once
// Base of the trigger and solid volumes. A collider takes part in the
// contact step while it is enabled and its object is active in the
// hierarchy; its layer is its object's. Switching it off (disable,
// deactivation or destroy) forgets its pairs without an exit, so switching
// it on again inside another volume gives a fresh enter.

#include "engine/Component.h"
#include "engine/math/Vector3.h"
#include "engine/world/WorldShape.h"

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    [[nodiscard]] bool is_trigger() const noexcept { return is_trigger_; }
    void set_is_trigger(bool value) noexcept { is_trigger_ = value; }
    [[nodiscard]] Vector3 center() const noexcept { return center_; }
    void set_center(Vector3 c) noexcept { center_ = c; }
    [[nodiscard]] int layer() const;
    /// Enabled and on an object active in the hierarchy.
    [[nodiscard]] bool in_world() const;
    /// The nearest rigid body on the object or its ancestors, or null.
    [[nodiscard]] Rigidbody* attached_rigidbody() const;

    [[nodiscard]] virtual WorldShape world_shape() const = 0;
    /// The axis-aligned box around the world volume.
    void world_bounds(Vector3& min, Vector3& max) const;
    /// The world box around a shape, as world_bounds gives it.
    static void bounds_of(const WorldShape& shape, Vector3& min, Vector3& max);

    void on_create() override;
    void on_disable() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;
    /// The largest absolute scale component, for radii.
    [[nodiscard]] float max_scale() const;

private:
    bool is_trigger_ = false;
    Vector3 center_{};
};

}  // namespace engine
