#pragma once
// What the stage's toilet list and the cleaner ask of a cell toilet.

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Zuzeze::Toilet {

class IToliet {
public:
    virtual ~IToliet() = default;
    /// Paper uses left.
    [[nodiscard]] virtual int GetUsingCount() const = 0;
    virtual void SetUsingCount(int count) = 0;
    [[nodiscard]] virtual bool IsEmptyPaper() const = 0;
    /// The empty-paper sign.
    [[nodiscard]] virtual engine::Handle<engine::GameObject> GetTransform() const = 0;
    /// The first mess spot holding mess, or none.
    [[nodiscard]] virtual engine::Handle<engine::GameObject> GetPoopTr() const = 0;
};

}  // namespace Zuzeze::Toilet
