#pragma once
// A rigid body as recorded data: there are no dynamics, so forces and
// torques are kept for tests to read and nothing moves.

#include <vector>

#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

struct RecordedForce {
    Vector3 value;
    ForceMode mode = ForceMode::Force;
};

class Rigidbody : public Component {
public:
    bool is_kinematic = false;
    bool use_gravity = true;
    float mass = 1.0f;
    Vector3 velocity{};
    Vector3 angular_velocity{};

    void add_force(Vector3 f, ForceMode mode = ForceMode::Force) { forces_.push_back({f, mode}); }
    void add_torque(Vector3 t, ForceMode mode = ForceMode::Force) { torques_.push_back({t, mode}); }
    [[nodiscard]] const std::vector<RecordedForce>& forces() const noexcept { return forces_; }
    [[nodiscard]] const std::vector<RecordedForce>& torques() const noexcept { return torques_; }

private:
    std::vector<RecordedForce> forces_;
    std::vector<RecordedForce> torques_;
};

}  // namespace engine
