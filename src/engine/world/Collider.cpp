#include "engine/world/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/world/ContactStep.h"
#include "engine/world/Rigidbody.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

int Collider::layer() const { return game_object().layer(); }

bool Collider::in_world() const {
    const GameObject* o = game_object_handle().get();
    return enabled() && o != nullptr && o->active_in_hierarchy() && !dying();
}

Rigidbody* Collider::attached_rigidbody() const { return game_object().get_in_parent<Rigidbody>(); }

void Collider::world_bounds(Vector3& min, Vector3& max) const { bounds_of(world_shape(), min, max); }

void Collider::bounds_of(const WorldShape& s, Vector3& min, Vector3& max) {
    const Vector3 r{s.radius, s.radius, s.radius};
    min = Vector3::min(s.a, s.b) - r;
    max = Vector3::max(s.a, s.b) + r;
}

void Collider::on_create() { WorldRegistry::current().enroll(WorldKind::Collider, *this); }

void Collider::on_disable() {
    if (Runtime::current() != nullptr) WorldRegistry::current().contacts().forget(instance_id());
}

float Collider::max_scale() const {
    const Vector3 s = transform().lossy_scale();
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace engine
