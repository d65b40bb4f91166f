/*
 * Connects components to their owning object and passes behaviour requests on to the runtime,
 * which does the work for routines, delayed calls and enable changes. Named calls are kept in the
 * behaviour itself and run by call_named.
 */
#include "engine/Component.h"

#include "engine/world/TriggerListener.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/system/TypeName.h"

namespace engine {

GameObject& Component::game_object() const {
    if (owner_ == nullptr) throw MissingObjectError("component has no game object");
    return *owner_;
}

Handle<GameObject> Component::game_object_handle() const { return owner_ ? owner_->handle() : Handle<GameObject>{}; }

// The owner's id must resolve to this very object; if it resolves to nothing or to another object,
// the result is null.
GameObject* Component::live_owner() const noexcept {
    if (owner_ == nullptr) return nullptr;
    return detail::resolve_current(owner_->instance_id()) == owner_ ? owner_ : nullptr;
}

Transform& Component::transform() const { return game_object().transform(); }

const std::string& Component::name() const { return game_object().name(); }

std::string Component::type_name() const { return demangled_name(typeid(*this)); }

TriggerListener* Component::trigger_listener() const {
    if (!listener_cache_.known) {
        listener_cache_.listener = dynamic_cast<TriggerListener*>(const_cast<Component*>(this));
        // Marks null as a known answer too, so a component that is no listener is not cast again.
        listener_cache_.known = true;
    }
    return listener_cache_.listener;
}

void Behaviour::set_enabled(bool value) {
    // Setting the same value again returns here, so the runtime hears only of real changes.
    if (enabled_ == value) return;
    enabled_ = value;
    runtime().on_enabled_changed(*this, value);
}

bool Behaviour::is_active_and_enabled() const {
    const GameObject* o = live_owner();
    return enabled_ && o != nullptr && o->active_in_hierarchy();
}

RoutineHandle Behaviour::start_routine(Routine r) { return runtime().start_routine(*this, std::move(r)); }
void Behaviour::stop_routine(const RoutineHandle& h) { stop(h); }
void Behaviour::stop_all_routines() { runtime().stop_routines_of(*this); }

void Behaviour::invoke(const std::string& name, double seconds) { runtime().schedule_invoke(*this, name, seconds); }
// Passing the name's address limits the cancel to that name; the overload without a name passes
// null.
void Behaviour::cancel_invoke(const std::string& name) { runtime().cancel_invokes(*this, &name); }
void Behaviour::cancel_invoke() { runtime().cancel_invokes(*this, nullptr); }
bool Behaviour::is_invoking(const std::string& name) const { return runtime().has_invoke(*this, name); }

bool Behaviour::call_named(std::string_view name) {
    for (const NamedCall& call : calls_) {
        if (call.name != name) continue;
        const auto fn = call.fn;  // the call may register more names
        fn(*this);
        // Leaving at once also matters because names added during the call can reallocate calls_
        // and invalidate the loop.
        return true;
    }
    return false;
}

}  // namespace engine
