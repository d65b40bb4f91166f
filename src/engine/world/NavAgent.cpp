#include "engine/world/NavAgent.h"

#include <cmath>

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
    arrived_at_ = 0;
    wake();
    return true;
}

void NavAgent::set_is_stopped(bool s) {
    is_stopped_ = s;
    if (!s) wake();
}

bool NavAgent::resting() const {
    return (!has_path_ || is_stopped_ || !in_play(*this)) && exactly_equal(velocity_, Vector3::zero());
}

void NavAgent::wake() const {
    if (WorldRegistry* world = WorldRegistry::existing()) world->wake(WorldKind::NavAgent, *this);
}

float NavAgent::remaining_distance() const {
    if (!has_path_) return 0.0f;
    return Vector3::distance(transform().position(), destination_);
}

void NavAgent::reset_path() {
    has_path_ = false;
    arrived_at_ = 0;
    velocity_ = Vector3::zero();
}

bool NavAgent::warp(Vector3 p) {
    transform().set_position(p);
    reset_path();
    destination_ = p;
    return NavSurface::any_contains(p);
}

void NavAgent::on_create() { WorldRegistry::current().enroll(WorldKind::NavAgent, *this); }

// Comes after the listing; a copy of a walking agent walks on, and one with
// nothing to do drops out at its first step.
void NavAgent::on_enable() { wake(); }

void NavAgent::on_disable() { velocity_ = Vector3::zero(); }

void NavAgent::simulate() {
    if (!has_path_ || is_stopped_ || !in_play(*this)) {
        velocity_ = Vector3::zero();
        return;
    }
    Transform& t = transform();
    // Arrived and not moved since: the step below would leave everything as it is.
    if (arrived_at_ != 0 && t.newest_change() == arrived_at_ && stopping_distance == arrived_stop_ && speed >= 0.0f &&
        std::isfinite(speed) && exactly_equal(velocity_, Vector3::zero()))
        return;
    arrived_at_ = 0;
    // The rest of is_on_surface(), with the world position kept for the walk.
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
        if (distance > stop_at) {
            t.set_position(stop_at > 0.0f ? destination_ - dir * stop_at : destination_);
        } else if (step >= 0.0f) {
            // Nothing moves and nothing turns: while this holds, so does every later step.
            arrived_at_ = t.newest_change();
            arrived_stop_ = stopping_distance;
        }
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
