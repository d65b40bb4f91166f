/*
 * Keeps the object tree consistent: a parent's ordered child list and the child's parent link
 * change together here, both as raw pointers that own nothing. Activity, parent and component
 * changes are passed on to the runtime, which must be running for them. Lookups such as find and
 * sibling_index only read these links.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Runtime.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

Handle<GameObject> GameObject::handle() const { return {instance_id(), detail::current_serial()}; }

// Writes the object's own flag only and leaves the effect on the hierarchy to the runtime. An
// unchanged value returns early, so the runtime is not told twice.
void GameObject::set_active(bool value) {
    if (active_self_ == value) return;
    active_self_ = value;
    runtime().on_active_changed(*this);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return *o;
}

GameObject& GameObject::child(int index) const {
    if (index < 0 || index >= child_count()) throw std::out_of_range("child index " + std::to_string(index) + " of \"" + name_ + "\"");
    return *children_[static_cast<std::size_t>(index)];
}

void GameObject::set_parent(GameObject* parent, bool keep_world) {
    if (parent == parent_) return;
    // Walking up from the new parent meets this object if that parent lies in its own subtree;
    // such a link would make root() loop forever. The check precedes every change, so a throw
    // leaves the tree as it was.
    for (GameObject* p = parent; p != nullptr; p = p->parent_)
        if (p == this) throw std::invalid_argument("set_parent would make \"" + name_ + "\" its own ancestor");
    Runtime& rt = runtime();
    // Read while the old parent is still linked, since keep_world restores this pose under the new
    // one.
    const Vector3 world_pos = transform_.position();
    const Quaternion world_rot = transform_.rotation();
    const Vector3 world_scale = transform_.lossy_scale();

    if (parent_ != nullptr) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    const bool was_root = parent_ == nullptr;
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
        // A template stays a template under any parent; other objects take over the parent's
        // space.
        if (!is_template()) space_ = parent->space_;
        scene_ = parent->scene_;
    }
    transform_.adopted();
    rt.on_reparented(*this, was_root);

    if (keep_world) {
        transform_.set_position(world_pos);
        transform_.set_rotation(world_rot);
        if (parent != nullptr) {
            const Vector3 ps = parent->transform_.lossy_scale();
            // World scale 6 under a parent scale of 2 gives local 3. An axis where the parent's
            // scale is 0 takes the world value undivided.
            auto safe = [](float a, float b) { return b != 0.0f ? a / b : a; };
            transform_.local_scale_ = {safe(world_scale.x, ps.x), safe(world_scale.y, ps.y), safe(world_scale.z, ps.z)};
        } else {
            transform_.local_scale_ = world_scale;
        }
    }
    // A new parent moves the world pose even where the local one is kept.
    transform_.touch();
    rt.on_active_changed(*this);
}

int GameObject::sibling_index() const {
    if (parent_ == nullptr) return 0;
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void GameObject::set_sibling_index(int index) {
    if (parent_ == nullptr) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The object is already out of the list here: with three siblings, set_as_last_sibling passes
    // 3, which is clamped to 2, the end.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void GameObject::set_as_last_sibling() {
    if (parent_ != nullptr) set_sibling_index(static_cast<int>(parent_->children_.size()));
}

Handle<GameObject> GameObject::create_child(std::string name) {
    Handle<GameObject> child = runtime().create_object(std::move(name), space_ == ObjectSpace::Template ? ObjectSpace::Template : ObjectSpace::Scene);
    child->set_parent(this, false);
    return child;
}

void GameObject::destroy_children() {
    // A copy, so the loop stays valid if children_ changes during it.
    const std::vector<GameObject*> kids = children_;
    for (GameObject* k : kids) runtime().destroy(k);
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at != nullptr) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* k : at->children_)
            if (k->name_ == part && !k->dying_) {
                next = k;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves the start and gives null, not the object itself.
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

Handle<Component> GameObject::add_component(std::unique_ptr<Component> c, std::uint8_t callbacks,
                                            std::unique_ptr<Component> (*cloner)(const Component&)) {
    Runtime& rt = runtime();
    if (dying_) throw MissingObjectError("cannot add a component to \"" + name_ + "\" while it is destroyed");
    // Ownership moves to the runtime below, so the raw pointer is kept for the component list and
    // the final notification.
    Component* raw = c.get();
    raw->owner_ = this;
    raw->cloner_ = cloner;
    raw->callbacks_ = callbacks;
    const std::int32_t id = rt.register_component(std::move(c));
    components_.push_back(raw);
    const Handle<Component> h(id, rt.serial());
    rt.on_component_added(*this, *raw);
    return h;
}

}  // namespace engine
