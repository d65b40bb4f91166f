#pragma once
// The state of a static save class, tied to the runtime it was first used
// in: a fresh runtime (a restart, or the next test) starts from a new T, as
// a new process would.

#include "engine/Runtime.h"

#include <cstdint>
#include <memory>

namespace Zuzeze::Data {

template <class T>
class RuntimeScoped {
public:
    T& Get()
    {
        const std::uint32_t serial = engine::runtime().serial();
        if (value_ == nullptr || serial_ != serial) {
            value_ = std::make_unique<T>();
            serial_ = serial;
        }
        return *value_;
    }

private:
    std::unique_ptr<T> value_;
    std::uint32_t serial_ = 0;
};

}  // namespace Zuzeze::Data
