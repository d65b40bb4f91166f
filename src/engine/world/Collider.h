#pragma once
// Base of the trigger and solid volumes. A collider takes part in the
// contact step while it is enabled and its object is active in the
// hierarchy; its layer is its object's. It tells the step when it joins or
// leaves, and when its pose, layer, trigger flag or volume may have changed.
// Switching it off (disable, deactivation or destroy) forgets its pairs
// without an exit, so switching it on again inside another volume gives a
// fresh enter.

#include <cstdint>

#include "engine/Component.h"
#include "engine/math/Vector3.h"
#include "engine/world/WorldShape.h"

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    [[nodiscard]] bool is_trigger() const noexcept { return is_trigger_; }
    void set_is_trigger(bool value) noexcept {
        is_trigger_ = value;
        pose_moved();
    }
    [[nodiscard]] Vector3 center() const noexcept { return center_; }
    void set_center(Vector3 c) noexcept {
        center_ = c;
        shape_changed();
    }
    [[nodiscard]] int layer() const;
    /// Enabled and on an object active in the hierarchy.
    [[nodiscard]] bool in_world() const;
    /// The nearest rigid body on the object or its ancestors, or null.
    [[nodiscard]] Rigidbody* attached_rigidbody() const;

    [[nodiscard]] virtual WorldShape world_shape() const = 0;
    /// A world shape with the axis-aligned box around it.
    struct WorldVolume {
        WorldShape shape{};
        Vector3 min{}, max{};
    };
    /// world_shape and its box, kept from the last call while neither the
    /// pose (this object's or a parent's) nor the volume's settings change.
    [[nodiscard]] const WorldVolume& kept_world_volume() const;
    /// No component of the object takes trigger stays. `components_added` is
    /// the runtime's count of added components: the answer is kept until it
    /// moves (a removed component can only make the object deafer).
    [[nodiscard]] bool deaf_to_stays(std::uint64_t components_added) const;
    /// The axis-aligned box around the world volume.
    void world_bounds(Vector3& min, Vector3& max) const;
    /// The world box around a shape, as world_bounds gives it.
    static void bounds_of(const WorldShape& shape, Vector3& min, Vector3& max);

    // Joining and leaving the world is told to the contact step here.
    void on_create() final;
    void on_enable() final;
    void on_disable() final;
    /// Tells the contact step that this collider may have changed: its pose,
    /// its layer, its trigger flag or its volume. Once per contact step.
    void pose_moved() noexcept override;
    /// The contact step took in what it was told.
    void told_taken() noexcept { kept_.told = false; }

protected:
    Collider() { watches_pose_ = true; }
    Collider(const Collider&) = default;
    /// The largest absolute scale component, for radii.
    [[nodiscard]] float max_scale() const;
    /// Every setter of the volume calls this, so the kept shape is made again.
    void shape_changed() noexcept {
        kept_.known = false;
        pose_moved();
    }

private:
    // A copy starts with nothing kept: its pose is another object's.
    struct KeptShape {
        KeptShape() = default;
        KeptShape(const KeptShape&) noexcept {}
        KeptShape& operator=(const KeptShape&) noexcept {
            known = false;
            deaf_at = kNever;
            return *this;
        }
        /// Waiting in the contact step's list of changed colliders.
        bool told = false;
        /// The runtime the collider was created in.
        std::uint32_t serial = 0;
        static constexpr std::uint64_t kNever = ~std::uint64_t{0};
        bool known = false;
        std::uint64_t at = 0;
        WorldVolume volume{};
        std::uint64_t deaf_at = kNever;
        bool deaf = false;
    };
    bool is_trigger_ = false;
    Vector3 center_{};
    mutable KeptShape kept_;
};

}  // namespace engine
