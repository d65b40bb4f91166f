#pragma once
// A boost kind's offer popup, as the placement, the pad controller and the
// popup pager reach it.

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Zuzeze::RV {

class IPopup {
public:
    virtual ~IPopup() = default;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    [[nodiscard]] virtual bool IsBlockInput() const = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> Root() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Refresh() = 0;
};

}  // namespace Zuzeze::RV
