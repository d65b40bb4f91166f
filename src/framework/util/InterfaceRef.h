#pragma once
// A reference to an object through one of its interfaces. When the object is
// a component it is also held by handle, so once the component is destroyed
// the reference reads as null instead of dangling; any other object must
// outlive the reference (its owner's promise).

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Kavendro::Util {

template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* object) { Set(object); }  // NOLINT: a pointer reads as a reference

    void Set(I* object)
    {
        _object = object;
        auto* component = dynamic_cast<engine::Component*>(object);
        _component = component != nullptr ? component->template self<engine::Component>()
                                           : engine::Handle<engine::Component>{};
    }
    void Reset() { Set(nullptr); }

    /// Null when never set, set to null, or a destroyed component.
    [[nodiscard]] I* get() const
    {
        if (_object == nullptr || (!_component.empty() && !_component.alive())) {
            return nullptr;
        }
        return _object;
    }
    explicit operator bool() const { return get() != nullptr; }
    I* operator->() const { return get(); }
    [[nodiscard]] bool Is(const I* object) const { return object != nullptr && get() == object; }

    /// For components that copy their fields: the handle is remapped like any other.
    [[nodiscard]] engine::Handle<engine::Component>& ComponentHandle() { return _component; }

private:
    I* _object = nullptr;
    engine::Handle<engine::Component> _component;
};

}  // namespace Kavendro::Util
