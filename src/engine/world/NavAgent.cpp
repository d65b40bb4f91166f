#include "engine/world/NavAgent.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/world/NavSurface.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

namespace {

/// Enabled on a live object that is active in the hierarchy.
bool in_play(const NavAgent& agent) {
    const GameObject* o = agent.live_owner();
    return agent.enabled() && o != nullptr && o->active_in_hierarchy();
}

}  // namespace

bool NavAgent::is_on_surface() const { return in_play(*this) && NavSurface::any_contains(transform().position()); }

bool NavAgent::set_destination(Vector3 target) {
    if (!is_on_surface()) {
        log(LogType::Error, "set_destination can only be called on an active agent that has been placed on a surface: " +
                                game_object().name());
        return false;
    }
    destination_ = target;
    has_path_ = true;
    return true;
}

float NavAgent::remaining_distance() const {
    if (!has_path_) return 0.0f;
    return Vector3::distance(transform().position(), destination_);
}

void NavAgent::reset_path() {
    has_path_ = false;
    velocity_ = Vector3::zero();
}

bool NavAgent::warp(Vector3 p) {
    transform().set_position(p);
    reset_path();
    destination_ = p;
    return NavSurface::any_contains(p);
}

void NavAgent::on_create() { WorldRegistry::current().enroll(WorldKind::NavAgent, *this); }

void NavAgent::on_disable() { velocity_ = Vector3::zero(); }

void NavAgent::simulate() {
    if (!has_path_ || is_stopped_ || !in_play(*this)) {
        velocity_ = Vector3::zero();
        return;
    }
    // The rest of is_on_surface(), with the world position kept for the walk.
    Transform& t = transform();
    const Vector3 pos = t.position();
    if (!NavSurface::any_contains(pos)) {
        velocity_ = Vector3::zero();
        return;
    }
    const Vector3 to_target = destination_ - pos;
    const float distance = to_target.magnitude();
    const float step = speed * time::delta_time();
    const float stop_at = stopping_distance > 0.0f ? stopping_distance : 0.0f;
    const Vector3 dir = distance > 0.0f ? to_target / distance : Vector3::zero();

    if (distance - stop_at <= step) {
        if (distance > stop_at) t.set_position(stop_at > 0.0f ? destination_ - dir * stop_at : destination_);
        velocity_ = Vector3::zero();
    } else {
        t.set_position(pos + dir * step);
        velocity_ = dir * speed;
    }
    const Vector3 flat{dir.x, 0.0f, dir.z};
    if (update_rotation && flat.sqr_magnitude() > 1e-12f && distance > stop_at)
        t.set_rotation(Quaternion::look_rotation(flat.normalized()));
}

}  // namespace engine
