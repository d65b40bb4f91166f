#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Zuzeze::Pool {

/// Carried by a component of every pooled object.
class IPool {
public:
    virtual ~IPool() = default;
    /// The engine object the pool moves.
    [[nodiscard]] virtual engine::Handle<engine::GameObject> PoolObject() = 0;
    /// Resets the object's own transient state; must not hand it back to the pool.
    virtual void ReturnPool() = 0;
};

}  // namespace Zuzeze::Pool
