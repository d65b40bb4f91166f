#pragma once
// Queries over the colliders in the world and the test hooks of the
// contact step.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/world/ContactStep.h"
#include "engine/world/LayerMask.h"

namespace engine {

class Collider;

class Physics {
public:
    /// Colliders in the world (enabled, object active, not destroyed) whose
    /// volume touches the sphere, in creation order.
    [[nodiscard]] static std::vector<Collider*> overlap_sphere(Vector3 center, float radius,
                                                               LayerMask mask = LayerMask::everything(),
                                                               bool include_triggers = true);
    /// The same over the ground plane: heights are ignored.
    [[nodiscard]] static std::vector<Collider*> overlap_circle(Vector3 center, float radius,
                                                               LayerMask mask = LayerMask::everything(),
                                                               bool include_triggers = true);

    static void inject_enter(Collider& trigger, Collider& other);
    static void inject_exit(Collider& trigger, Collider& other);
    /// One contact step now, outside the fixed-step schedule.
    static void run_contacts_now();
    [[nodiscard]] static std::vector<ContactPair> contact_pairs();
};

}  // namespace engine
