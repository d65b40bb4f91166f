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
    // A collider one can still call holds its slot in the runtime, and an
    // object's components leave their slots before the object leaves its
    // own, so an owner that is set is alive: no need to look it up.
    const GameObject* o = Runtime::current() != nullptr ? attached_object() : nullptr;
    return enabled() && o != nullptr && o->active_in_hierarchy() && !dying();
}

Rigidbody* Collider::attached_rigidbody() const { return game_object().get_in_parent<Rigidbody>(); }

const Collider::WorldVolume& Collider::kept_world_volume() const {
    if (!kept_.known || transform().newest_change() > kept_.at) {
        kept_.volume.shape = world_shape();
        bounds_of(kept_.volume.shape, kept_.volume.min, kept_.volume.max);
        kept_.at = Transform::pose_clock();
        kept_.known = true;
    }
    return kept_.volume;
}

bool Collider::deaf_to_stays(std::uint64_t components_added) const {
    if (kept_.deaf_at != components_added) {
        kept_.deaf = true;
        for (const Component* k : game_object().components())
            if (k->wants_trigger_stay() && k->trigger_listener() != nullptr) {
                kept_.deaf = false;
                break;
            }
        kept_.deaf_at = components_added;
    }
    return kept_.deaf;
}

void Collider::world_bounds(Vector3& min, Vector3& max) const { bounds_of(world_shape(), min, max); }

void Collider::bounds_of(const WorldShape& s, Vector3& min, Vector3& max) {
    const Vector3 r{s.radius, s.radius, s.radius};
    min = Vector3::min(s.a, s.b) - r;
    max = Vector3::max(s.a, s.b) + r;
}

void Collider::on_create() {
    WorldRegistry& world = WorldRegistry::current();
    world.enroll(WorldKind::Collider, *this);
    world.contacts().members_changed();
    kept_.serial = runtime().serial();
    transform().watch_here();
}

void Collider::on_enable() {
    if (Runtime::current() != nullptr) WorldRegistry::current().contacts().members_changed();
}

void Collider::pose_moved() noexcept {
    if (kept_.told) return;
    // Not yet created: it is not in the world, and its creation tells the
    // step that it joined.
    if (kept_.serial == 0) return;
    WorldRegistry* world = WorldRegistry::existing(kept_.serial);
    if (world != nullptr && world->contacts().note_moved(*this)) {
        kept_.told = true;
    } else {
        // Out of its runtime, or no room to note it: the next step takes a
        // fresh look at every collider.
        ContactStep::tell_lost();
    }
}

void Collider::on_disable() {
    if (Runtime::current() == nullptr) return;
    ContactStep& contacts = WorldRegistry::current().contacts();
    contacts.forget(instance_id());
    contacts.members_changed();
}

float Collider::max_scale() const {
    const Vector3 s = transform().lossy_scale();
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace engine
