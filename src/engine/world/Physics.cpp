/*
 * Finds colliders by testing a probe sphere against the registry's collider list, and passes the
 * contact calls on to the registry's contact step. Both queries share overlap() and differ only in
 * its flat flag.
 */
#include "engine/world/Physics.h"

#include "engine/world/Collider.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

namespace {

WorldShape flattened(WorldShape s) {
    s.a.y = 0.0f;
    s.b.y = 0.0f;
    return s;
}

// With flat set, probe and collider both drop to y 0, so a probe at height 10 can meet a collider
// at height 0; flattening one alone would leave a gap between them. The world, layer and trigger
// filters run first, so a rejected collider never has its shape worked out.
std::vector<Collider*> overlap(Vector3 center, float radius, LayerMask mask, bool include_triggers, bool flat) {
    std::vector<Collider*> out;
    WorldShape probe = WorldShape::sphere(center, radius);
    if (flat) probe = flattened(probe);
    for (Collider* c : WorldRegistry::current().live<Collider>(WorldKind::Collider)) {
        if (!c->in_world() || !mask.has_layer(c->layer())) continue;
        if (c->is_trigger() && !include_triggers) continue;
        const WorldShape s = flat ? flattened(c->world_shape()) : c->world_shape();
        if (WorldShape::overlap(probe, s)) out.push_back(c);
    }
    return out;
}

}  // namespace

std::vector<Collider*> Physics::overlap_sphere(Vector3 center, float radius, LayerMask mask, bool include_triggers) {
    return overlap(center, radius, mask, include_triggers, false);
}

std::vector<Collider*> Physics::overlap_circle(Vector3 center, float radius, LayerMask mask, bool include_triggers) {
    return overlap(center, radius, mask, include_triggers, true);
}

void Physics::inject_enter(Collider& trigger, Collider& other) {
    WorldRegistry::current().contacts().inject_enter(trigger, other);
}

void Physics::inject_exit(Collider& trigger, Collider& other) {
    WorldRegistry::current().contacts().inject_exit(trigger, other);
}

// Calls the same run() that the registry hooks in after the fixed update.
void Physics::run_contacts_now() { WorldRegistry::current().contacts().run(); }

std::vector<ContactPair> Physics::contact_pairs() { return WorldRegistry::current().contacts().pairs(); }

}  // namespace engine
