#pragma once
// Handles to engine objects and components. A handle is an instance id plus the
// serial of the runtime that made it; ids are never reused within a runtime, so
// a handle to a destroyed object reads as null forever and never reaches
// another object.

#include <cstdint>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Errors.h"

namespace engine {

class EngineObject;

namespace detail {
/// The current runtime's object slots as handles read them, kept by the
/// runtime each time its slot list grows or goes: a handle is looked up here
/// without a call. Empty while no runtime runs.
struct SlotView {
    const std::unique_ptr<EngineObject>* slots = nullptr;
    std::size_t count = 0;
    std::uint32_t serial = 0;
};
inline SlotView current_slots;

/// Looks an id up in the current runtime, whichever it is; null when gone.
[[nodiscard]] inline EngineObject* resolve_current(std::int32_t id) noexcept {
    const SlotView& v = current_slots;
    if (v.slots == nullptr || id <= 0 || static_cast<std::size_t>(id) >= v.count) return nullptr;
    return v.slots[id].get();
}
/// The same, null too when the id is from another runtime.
[[nodiscard]] inline EngineObject* resolve(std::int32_t id, std::uint32_t runtime_serial) noexcept {
    return current_slots.serial == runtime_serial ? resolve_current(id) : nullptr;
}
[[noreturn]] void throw_missing(std::int32_t id);
}  // namespace detail

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    /// Made by the engine from a live object.
    Handle(std::int32_t id, std::uint32_t serial) : id_(id), serial_(serial) {}

    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : id_(other.id()), serial_(other.serial()) {}

    [[nodiscard]] T* get() const noexcept {
        if (id_ == 0) return nullptr;
        return static_cast<T*>(detail::resolve(id_, serial_));
    }
    [[nodiscard]] bool alive() const noexcept { return get() != nullptr; }
    explicit operator bool() const noexcept { return alive(); }

    T& operator*() const { return deref(); }
    T* operator->() const { return &deref(); }

    [[nodiscard]] std::int32_t id() const noexcept { return id_; }
    [[nodiscard]] std::uint32_t serial() const noexcept { return serial_; }
    /// True when the handle was never set (as opposed to set and now dead).
    [[nodiscard]] bool empty() const noexcept { return id_ == 0; }
    void reset() noexcept { id_ = 0; serial_ = 0; }

    /// A destroyed object compares equal to null, as a never-set handle does.
    friend bool operator==(const Handle& a, std::nullptr_t) noexcept { return !a.alive(); }
    /// Same object: same id from the same runtime, alive or not, so that
    /// equality agrees with the hash and a set keyed by handles stays sound
    /// when its members die. Compare with nullptr to ask whether one is gone.
    template <class U>
    friend bool operator==(const Handle& a, const Handle<U>& b) noexcept {
        return a.id() == b.id() && a.serial() == b.serial();
    }

private:
    T& deref() const {
        T* p = get();
        if (p == nullptr) detail::throw_missing(id_);
        return *p;
    }

    std::int32_t id_ = 0;
    std::uint32_t serial_ = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& h) const noexcept {
        const std::uint64_t key = (std::uint64_t{h.serial()} << 32) | static_cast<std::uint32_t>(h.id());
        return std::hash<std::uint64_t>{}(key);
    }
};
