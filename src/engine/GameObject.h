#pragma once
// Engine objects: a name, an activity flag, a layer, a transform, ordered
// children and components in add order.

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineObject.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

class Runtime;

/// Where an object lives: a loaded scene, the kept set, or asset space (templates).
enum class ObjectSpace : std::uint8_t { Scene, Kept, Template };

class GameObject final : public EngineObject {
public:
    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    ~GameObject() override = default;

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    [[nodiscard]] Handle<GameObject> handle() const;

    [[nodiscard]] bool active_self() const noexcept { return active_self_; }
    [[nodiscard]] bool active_in_hierarchy() const noexcept { return active_in_hierarchy_; }
    /// Cascades enable/disable callbacks over the subtree when it changes.
    void set_active(bool value);

    [[nodiscard]] int layer() const noexcept { return layer_; }
    void set_layer(int layer) {
        layer_ = layer & 31;
        transform_.tell_here();
    }
    /// Bits of hide_flags(): an editor-only object is neither listed nor saved.
    static constexpr std::uint32_t kHideInHierarchy = 1u;
    static constexpr std::uint32_t kDontSave = 2u;
    [[nodiscard]] std::uint32_t hide_flags() const noexcept { return hide_flags_; }
    void set_hide_flags(std::uint32_t f) { hide_flags_ = f; }
    [[nodiscard]] ObjectSpace space() const noexcept { return space_; }
    [[nodiscard]] bool is_template() const noexcept { return space_ == ObjectSpace::Template; }

    [[nodiscard]] Transform& transform() noexcept { return transform_; }
    [[nodiscard]] const Transform& transform() const noexcept { return transform_; }

    // --- hierarchy ---------------------------------------------------------
    [[nodiscard]] GameObject* parent() const noexcept { return parent_; }
    [[nodiscard]] GameObject& root();
    [[nodiscard]] int child_count() const noexcept { return static_cast<int>(children_.size()); }
    /// Throws std::out_of_range for a bad index.
    [[nodiscard]] GameObject& child(int index) const;
    [[nodiscard]] const std::vector<GameObject*>& children() const noexcept { return children_; }
    /// Reparents; keep_world keeps the world pose, otherwise the local pose.
    void set_parent(GameObject* parent, bool keep_world = true);
    void set_parent(Handle<GameObject> parent, bool keep_world = true) { set_parent(parent.get(), keep_world); }
    [[nodiscard]] int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling();
    /// A new child in this object's space (scene, kept set or template), with
    /// an identity local pose. Template builders use it to grow their trees.
    Handle<GameObject> create_child(std::string name);
    /// Destroys every child (deferred, like destroy()).
    void destroy_children();
    /// Relative path of exact child names "a/b"; first match in child order.
    [[nodiscard]] GameObject* find(std::string_view path) const;

    // --- components --------------------------------------------------------
    template <class T>
    Handle<T> add();
    /// First component, in add order, whose dynamic type is T or derives from it.
    template <class T>
    [[nodiscard]] T* get() const;
    template <class T>
    [[nodiscard]] Handle<T> get_handle() const;
    template <class T>
    [[nodiscard]] std::vector<T*> get_all() const;
    /// Self first, then the subtree in pre-order.
    template <class T>
    [[nodiscard]] T* get_in_children(bool include_inactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> get_all_in_children(bool include_inactive = false) const;
    /// Self first, then the ancestors.
    template <class T>
    [[nodiscard]] T* get_in_parent() const;
    [[nodiscard]] const std::vector<Component*>& components() const noexcept { return components_; }

private:
    friend class Runtime;
    friend class Transform;
    Handle<Component> add_component(std::unique_ptr<Component> c, std::uint8_t callbacks,
                                    std::unique_ptr<Component> (*cloner)(const Component&));
    template <class T, class F>
    void walk(bool include_inactive, F&& f) const;

    std::string name_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = false;
    int layer_ = 0;
    std::uint32_t hide_flags_ = 0;
    ObjectSpace space_ = ObjectSpace::Scene;
    int scene_ = 0;  ///< build index of the owning scene (Scene space only)
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<Component*> components_;
    Transform transform_;
};

template <class T>
Handle<T> GameObject::add() {
    static_assert(std::is_base_of_v<Component, T>, "add<T>: T must be a Component");
    static_assert(std::is_copy_constructible_v<T>, "components are copied by instantiate");
    auto cloner = +[](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(c));
    };
    Handle<Component> h = add_component(std::make_unique<T>(), detail::callback_mask<T>(), cloner);
    return Handle<T>(h.id(), h.serial());
}

namespace detail {

/// Whether a component's dynamic type is T or derives from it, remembered
/// per dynamic type (by its type_info; one type seen under two type_infos
/// just takes two slots): a failed dynamic_cast walks the type's bases, and
/// the same few questions are asked every frame.
template <class T>
bool is_a(const Component& c) {
    struct Slot {
        const std::type_info* type = nullptr;
        bool yes = false;
    };
    constexpr std::size_t kSlots = 64;
    thread_local Slot slots[kSlots];
    const std::type_info* type = &typeid(c);
    std::size_t at = (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
    for (std::size_t probe = 0; probe < kSlots; ++probe, at = (at + 1) % kSlots) {
        Slot& s = slots[at];
        if (s.type == type) return s.yes;
        if (s.type == nullptr) {
            s.yes = dynamic_cast<const T*>(&c) != nullptr;
            s.type = type;
            return s.yes;
        }
    }
    return dynamic_cast<const T*>(&c) != nullptr;
}

/// `c` as a T, or null.
template <class T>
T* component_as(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return is_a<T>(*c) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

}  // namespace detail

template <class T>
T* GameObject::get() const {
    for (Component* c : components_)
        if (T* t = detail::component_as<T>(c)) return t;
    return nullptr;
}

template <class T>
Handle<T> GameObject::get_handle() const {
    T* t = get<T>();
    if (!t) return {};
    return Handle<T>(t->instance_id(), detail::current_serial());
}

template <class T>
std::vector<T*> GameObject::get_all() const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (T* t = detail::component_as<T>(c)) out.push_back(t);
    return out;
}

template <class T, class F>
void GameObject::walk(bool include_inactive, F&& f) const {
    if (!include_inactive && !active_in_hierarchy_ && !is_template()) return;
    if (!include_inactive && is_template() && !active_self_) return;
    f(*this);
    for (GameObject* c : children_) c->walk<T>(include_inactive, f);
}

template <class T>
T* GameObject::get_in_children(bool include_inactive) const {
    T* found = nullptr;
    walk<T>(include_inactive, [&](const GameObject& o) {
        if (!found) found = o.get<T>();
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::get_all_in_children(bool include_inactive) const {
    std::vector<T*> out;
    walk<T>(include_inactive, [&](const GameObject& o) {
        for (T* t : o.get_all<T>()) out.push_back(t);
    });
    return out;
}

template <class T>
T* GameObject::get_in_parent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
        if (T* t = o->get<T>()) return t;
    return nullptr;
}

}  // namespace engine
