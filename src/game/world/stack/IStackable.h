#pragma once
// What piles and zones see of a character's carried column.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/world/stack/EType.h"

namespace Zuzeze::Common {

class StackableBase;

class IStackable {
public:
    virtual ~IStackable() = default;

    /// Onto the top; the callers test the limit.
    virtual void StackUp(const engine::Handle<StackableBase>& item) = 0;
    /// The topmost item of the kind jumps to `targetTr` under `parent`;
    /// none when the column holds no such item.
    virtual engine::Handle<StackableBase> StackDown(const engine::Handle<engine::GameObject>& targetTr,
                                                    const engine::Handle<engine::GameObject>& parent, EType type,
                                                    bool isReturn) = 0;
    [[nodiscard]] virtual bool IsMaximumStack() const = 0;
    virtual void ChangeStackAnimatorValue(int value) = 0;

protected:
    IStackable() = default;
    IStackable(const IStackable&) = default;
    IStackable& operator=(const IStackable&) = default;
};

}  // namespace Zuzeze::Common
