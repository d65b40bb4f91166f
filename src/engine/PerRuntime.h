#pragma once
// State of a static manager, tied to the runtime it was first used in: a
// fresh runtime (a restart, or the next test) starts from a new T, as a new
// process would. Main thread only, like the runtime itself.

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/Runtime.h"

namespace engine {

template <class T>
class PerRuntime {
public:
    /// The current runtime's T, made on first use.
    T& get() {
        return get([](T&) {});
    }
    /// Same, running `init` once on each fresh T.
    template <class Init>
    T& get(Init&& init) {
        const std::uint32_t serial = runtime().serial();
        if (value_ == nullptr || serial_ != serial) {
            value_ = std::make_unique<T>();
            serial_ = serial;
            std::forward<Init>(init)(*value_);
        }
        return *value_;
    }
    /// Drops the state now (the next get makes a new one).
    void reset() {
        value_.reset();
        serial_ = 0;
    }

private:
    std::unique_ptr<T> value_;
    std::uint32_t serial_ = 0;
};

}  // namespace engine
