/*
 * Works out world poses on demand by climbing through the owners' parents, and turns world values
 * handed to the setters into local ones. Setters end in touch(), which stamps the change and, on a
 * watched transform, starts the tell walk. Those stamps let position() and rotation() decide
 * whether their kept readings still hold. Watch marks run from a watching component's object up to
 * the root, so the walk down can skip branches without watchers.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::local_euler_angles() const { return local_rotation_.euler_angles(); }
// Only the quaternion is stored, so the angles may read back as another triple for the same turn.
void Transform::set_local_euler_angles(Vector3 e) {
    local_rotation_ = Quaternion::from_euler(e);
    touch();
}

std::uint64_t Transform::newest_change() const noexcept {
    std::uint64_t newest = stamp_;
    for (const GameObject* o = owner_->parent(); o != nullptr; o = o->parent())
        newest = std::max(newest, o->transform().stamp_);
    return newest;
}

void Transform::watch_here() noexcept {
    holds_watchers_ = true;
    // Stopping at the first marked object is enough because its ancestors are marked already;
    // adopted() upholds that when the parent changes.
    for (GameObject* o = owner_; o != nullptr && !o->transform_.watched_; o = o->parent()) o->transform_.watched_ = true;
}

void Transform::adopted() noexcept {
    if (!watched_) return;
    for (GameObject* o = owner_->parent(); o != nullptr && !o->transform_.watched_; o = o->parent())
        o->transform_.watched_ = true;
}

// Checks only this object's own mark, since watched_ may be set merely because of a descendant.
void Transform::tell_here() noexcept {
    if (!holds_watchers_) return;
    for (Component* c : owner_->components_)
        if (c->watches_pose()) c->pose_moved();
}

void Transform::tell_moved() noexcept {
    const std::uint64_t round = tell_round_.load(std::memory_order_relaxed);
    // Rounds start at 1 and told_round_ at 0, so the first change gets through.
    if (told_round_ == round) return;
    tell_below(round);
}

void Transform::tell_below(std::uint64_t round) noexcept {
    // Every watcher below was told in this round and stays told until the
    // next one begins, so a later change in the round has nothing to add.
    told_round_ = round;
    // The round is recorded before this call, so a component that moves this transform from
    // pose_moved() within the round does not restart the walk.
    tell_here();
    for (GameObject* k : owner_->children_)
        if (k->transform_.watched_ && k->transform_.told_round_ != round) k->transform_.tell_below(round);
}

// A reading kept at clock 7 survives while no stamp up the chain exceeds 7; moving the parent next
// takes stamp 8 and forces a new one.
Vector3 Transform::position() const {
    const Transform* p = parent();
    if (p == nullptr) return local_position_;
    // Worked out the same way each time, so a kept reading is the very value
    // working it out again would give.
    if (position_at_ == 0 || newest_change() > position_at_) {
        world_position_ = p->transform_point(local_position_);
        position_at_ = pose_clock();
    }
    return world_position_;
}

void Transform::set_position(Vector3 pos) {
    const Transform* p = parent();
    local_position_ = p ? p->inverse_transform_point(pos) : pos;
    touch();
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    if (p == nullptr) return local_rotation_;
    if (rotation_at_ == 0 || newest_change() > rotation_at_) {
        world_rotation_ = p->rotation() * local_rotation_;
        rotation_at_ = pose_clock();
    }
    return world_rotation_;
}

void Transform::set_rotation(Quaternion q) {
    const Transform* p = parent();
    // rotation() multiplies by the parent's rotation on the left, so its inverse goes on the left
    // here too.
    local_rotation_ = p ? Quaternion::inverse(p->rotation()) * q : q;
    touch();
}

void Transform::set_position_and_rotation(Vector3 p, Quaternion q) {
    set_position(p);
    set_rotation(q);
}

Vector3 Transform::euler_angles() const { return rotation().euler_angles(); }
void Transform::set_euler_angles(Vector3 e) { set_rotation(Quaternion::from_euler(e)); }

// Rotations between levels are ignored, so this is only approximate below a rotated, unevenly
// scaled parent.
Vector3 Transform::lossy_scale() const {
    const Transform* p = parent();
    return p ? Vector3::scale(p->lossy_scale(), local_scale_) : local_scale_;
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }
void Transform::set_forward(Vector3 f) { set_rotation(Quaternion::look_rotation(f, Vector3::up())); }
void Transform::set_up(Vector3 u) { set_rotation(Quaternion::from_to_rotation(Vector3::up(), u)); }

void Transform::look_at(Vector3 target, Vector3 world_up) {
    set_rotation(Quaternion::look_rotation(target - position(), world_up));
}

Vector3 Transform::transform_point(Vector3 local) const {
    // Scale, then rotate, then move: unrotated, with scale 2 and position 5, a root maps 1 to 7.
    const Vector3 own = local_rotation_ * Vector3::scale(local_scale_, local) + local_position_;
    const Transform* p = parent();
    return p ? p->transform_point(own) : own;
}

Vector3 Transform::inverse_transform_point(Vector3 world) const {
    const Transform* p = parent();
    // The parents are undone first, the reverse of transform_point().
    const Vector3 in_parent = p ? p->inverse_transform_point(world) : world;
    const Vector3 v = Quaternion::inverse(local_rotation_) * (in_parent - local_position_);
    // An axis scaled to zero cannot be inverted, so it yields 0 instead of infinity or NaN.
    auto safe = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safe(v.x, local_scale_.x), safe(v.y, local_scale_.y), safe(v.z, local_scale_.z)};
}

// Uses rotation alone, so scale and position leave a direction unaffected.
Vector3 Transform::transform_direction(Vector3 local) const { return rotation() * local; }
Vector3 Transform::inverse_transform_direction(Vector3 world) const { return Quaternion::inverse(rotation()) * world; }

}  // namespace engine
