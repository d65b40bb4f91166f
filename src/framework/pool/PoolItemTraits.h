#pragma once
// How a pool holds its items: shared pointers to plain objects, or handles to
// engine components. Identity is the object, never its current contents.

#include <cstdint>
#include <memory>

#include "engine/Handle.h"

namespace Kavendro::Util {

template <class T>
struct PoolItemTraits;

template <class U>
struct PoolItemTraits<std::shared_ptr<U>> {
    using Object = U;
    using Key = std::uintptr_t;
    [[nodiscard]] static U* Get(const std::shared_ptr<U>& item) { return item.get(); }
    /// Only a null reference; a pool never asks whether an object still exists.
    [[nodiscard]] static bool IsNull(const std::shared_ptr<U>& item) { return item == nullptr; }
    [[nodiscard]] static bool Exists(const std::shared_ptr<U>& item) { return item != nullptr; }
    [[nodiscard]] static Key KeyOf(const std::shared_ptr<U>& item) { return reinterpret_cast<Key>(item.get()); }
    [[nodiscard]] static Key KeyOfObject(const U* object) { return reinterpret_cast<Key>(object); }
};

template <class U>
struct PoolItemTraits<engine::Handle<U>> {
    using Object = U;
    using Key = std::int32_t;
    [[nodiscard]] static U* Get(const engine::Handle<U>& item) { return item.get(); }
    /// A handle that was never set; a destroyed object's handle is not null.
    [[nodiscard]] static bool IsNull(const engine::Handle<U>& item) { return item.empty(); }
    [[nodiscard]] static bool Exists(const engine::Handle<U>& item) { return item.alive(); }
    [[nodiscard]] static Key KeyOf(const engine::Handle<U>& item) { return item.id(); }
    [[nodiscard]] static Key KeyOfObject(const U* object) { return object->instance_id(); }
};

}  // namespace Kavendro::Util
