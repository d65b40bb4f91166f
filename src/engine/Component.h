#pragma once
// Components and behaviours. A component is owned by its game object's
// registry slot; per-frame callbacks are opt-in: a behaviour type that does
// not override update (or fixed_update, late_update, on_gui) is never visited
// for it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/TriggerListener.h"

namespace engine {

class GameObject;
class Transform;

/// Lets the cloner rewrite handle fields that point inside a copied tree.
class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    virtual void visit_id(std::int32_t& id, std::uint32_t& serial) = 0;

    template <class T>
    void operator()(Handle<T>& h) {
        std::int32_t id = h.id();
        std::uint32_t serial = h.serial();
        visit_id(id, serial);
        h = Handle<T>(id, serial);
    }
};

class Component : public EngineObject {
public:
    Component() = default;
    Component(const Component&) = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& game_object() const;
    [[nodiscard]] Handle<GameObject> game_object_handle() const;
    /// The owning object while it lives in the current runtime, else null
    /// (what game_object_handle().get() gives, without making a handle).
    [[nodiscard]] GameObject* live_owner() const noexcept;
    /// The owning object as set, without asking the runtime whether it lives.
    [[nodiscard]] GameObject* attached_object() const noexcept { return owner_; }
    [[nodiscard]] Transform& transform() const;
    /// The owning object's name.
    [[nodiscard]] const std::string& name() const;

    /// A handle to this component as T (T must be this type or a base of it).
    template <class T>
    [[nodiscard]] Handle<T> self() const;

    /// Lists every Handle field so instantiate can remap references.
    virtual void visit_refs(RefVisitor&) {}

    /// Demangled dynamic type name, for diagnostics.
    [[nodiscard]] std::string type_name() const;

    /// This component as a trigger listener, or null; looked up once, since
    /// the contact step asks for it on every step of every touching pair.
    [[nodiscard]] TriggerListener* trigger_listener() const;
    /// Whether this listener's stay callback does something.
    [[nodiscard]] bool wants_trigger_stay() const;

    /// A component that keeps a world value of its own is told when the
    /// pose of its object (or a parent's) or its object's layer changes.
    [[nodiscard]] bool watches_pose() const noexcept { return watches_pose_; }
    virtual void pose_moved() noexcept {}

protected:
    /// Set by the constructor of a watching type; a copy watches too.
    bool watches_pose_ = false;

private:
    /// A lookup that a copy does not take over: the copy is another object.
    struct ListenerCache {
        TriggerListener* listener = nullptr;
        bool known = false;
        ListenerCache() = default;
        ListenerCache(const ListenerCache&) {}
        ListenerCache& operator=(const ListenerCache&) { return *this; }
    };

    friend class Runtime;
    friend class GameObject;
    mutable ListenerCache listener_cache_;
    GameObject* owner_ = nullptr;
    std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
    std::uint8_t callbacks_ = 0;  ///< CallbackMask bits
    bool created_ = false;
    bool started_ = false;
    bool start_pending_ = false;
    bool runnable_ = false;  ///< started, enabled and active: the per-frame lists test only this
    std::int32_t list_pos_[4] = {-1, -1, -1, -1};  ///< index in the runtime's per-frame lists
};

/// Which per-frame virtuals a behaviour type overrides.
enum CallbackMask : std::uint8_t {
    kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kOnGui = 8,
    /// A trigger listener that keeps the empty stay callback: the contact
    /// step does not call it for every step of a touching pair.
    kNoTriggerStay = 16,
};

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_), calls_(o.calls_) {}
    ~Behaviour() override = default;

    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    /// Disabling calls on_disable; enabling calls on_enable and makes on_start
    /// pending. Routines keep running either way.
    void set_enabled(bool value);
    /// Enabled, started and on an object active in the hierarchy.
    [[nodiscard]] bool is_active_and_enabled() const;

    // Lifecycle, in the order the engine documents (see Runtime.h).
    virtual void on_create() {}
    virtual void on_enable() {}
    virtual void on_start() {}
    virtual void fixed_update() {}
    virtual void update() {}
    virtual void late_update() {}
    virtual void on_gui() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_app_pause(bool paused) {}
    virtual void on_app_focus(bool focused) {}
    virtual void on_app_quit() {}

    // Convenience for start(*this, r) and friends.
    RoutineHandle start_routine(Routine r);
    void stop_routine(const RoutineHandle& h);
    void stop_all_routines();

    // Delayed named calls: the type registers its names, then invokes by name.
    template <class T>
    void register_call(std::string name, void (T::*fn)()) {
        calls_.push_back({std::move(name), [fn](Behaviour& b) { (static_cast<T&>(b).*fn)(); }});
    }
    /// Calls the named member after `seconds` of scaled time (<= 0: next frame).
    void invoke(const std::string& name, double seconds);
    void cancel_invoke(const std::string& name);
    void cancel_invoke();
    [[nodiscard]] bool is_invoking(const std::string& name) const;
    /// Runs the registered call `name` now (animation events use it); false
    /// when this behaviour registered no such name.
    bool call_named(std::string_view name);

private:
    friend class Runtime;
    struct NamedCall {
        std::string name;
        std::function<void(Behaviour&)> fn;
    };
    bool enabled_ = true;
    std::vector<NamedCall> calls_;
    std::vector<std::uint64_t> routines_;  ///< chains hosted here (may hold ended ids)
};

namespace detail {
template <class T>
constexpr std::uint8_t callback_mask() {
    std::uint8_t m = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        if constexpr (!std::is_same_v<decltype(&T::update), void (Behaviour::*)()>) m |= kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::fixed_update), void (Behaviour::*)()>) m |= kFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::late_update), void (Behaviour::*)()>) m |= kLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::on_gui), void (Behaviour::*)()>) m |= kOnGui;
    }
    if constexpr (std::is_base_of_v<TriggerListener, T>) {
        if constexpr (std::is_same_v<decltype(&T::on_trigger_stay), void (TriggerListener::*)(Collider&)>) {
            m |= kNoTriggerStay;
        }
    }
    return m;
}
std::uint32_t current_serial() noexcept;
}  // namespace detail

inline bool Component::wants_trigger_stay() const { return (callbacks_ & kNoTriggerStay) == 0; }

template <class T>
Handle<T> Component::self() const {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (!std::is_same_v<T, Component>) {
        if (dynamic_cast<const T*>(this) == nullptr) return {};
    }
    return Handle<T>(instance_id(), detail::current_serial());
}

}  // namespace engine
