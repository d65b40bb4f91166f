#pragma once
// A navigation agent on the flat surfaces: it walks a straight line to its
// destination in the data-simulation phase, at speed x delta_time, and when
// the rest of the way fits in one step it lands exactly on the destination
// (or at the stopping distance short of it) and its velocity becomes zero.
// Each step starts from the transform's position, so game code may move the
// object while the agent is on; a disabled agent leaves the transform alone.

#include <cstdint>

#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ObstacleAvoidance { None, LowQuality, HighQuality };

class NavAgent : public Behaviour {
public:
    /// Enabled, active and standing on a built surface.
    [[nodiscard]] bool is_on_surface() const;

    /// False, with an error log, when the agent is not on a surface; then
    /// nothing moves.
    bool set_destination(Vector3 target);
    [[nodiscard]] Vector3 destination() const noexcept { return destination_; }
    [[nodiscard]] bool has_path() const noexcept { return has_path_; }
    [[nodiscard]] bool path_pending() const noexcept { return false; }
    /// Straight-line distance to the destination; 0 without a path.
    [[nodiscard]] float remaining_distance() const;
    void reset_path();

    /// Moves the object to p and drops the path; true when p is on a surface.
    bool warp(Vector3 p);

    [[nodiscard]] bool is_stopped() const noexcept { return is_stopped_; }
    void set_is_stopped(bool s);
    [[nodiscard]] Vector3 velocity() const noexcept { return velocity_; }

    float speed = 3.5f;
    float stopping_distance = 0.0f;
    float angular_speed = 120.0f;
    float acceleration = 8.0f;
    float radius = 0.5f;
    float height = 2.0f;
    int priority = 50;
    bool auto_braking = true;
    /// Faces the way it walks (yaw only).
    bool update_rotation = true;
    ObstacleAvoidance obstacle_avoidance = ObstacleAvoidance::HighQuality;

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    /// One movement step (phase 7).
    void simulate();
    /// Whether a step would do nothing: no path, stopped or out of play, and
    /// no velocity left to clear. The simulation passes over a resting agent
    /// until a path, a go or its enabling wakes it.
    [[nodiscard]] bool resting() const;

private:
    void wake() const;

    Vector3 destination_{};
    Vector3 velocity_{};
    /// The pose stamp (Transform::newest_change) at which the last step found
    /// the agent arrived and left it where it was, with the stopping distance
    /// then; 0 when it did not. Until the pose, the path or that distance
    /// changes, a step would again do nothing.
    std::uint64_t arrived_at_ = 0;
    float arrived_stop_ = 0.0f;
    bool has_path_ = false;
    bool is_stopped_ = false;
};

}  // namespace engine
