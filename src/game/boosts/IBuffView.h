#pragma once
// The HUD's list of running boosts, as the buff manager drives it. The view
// is the component of the "Buff/BuffView" template that implements this.

#include <vector>

namespace Zuzeze::Buff {

class IBuffInst;

class IBuffView {
public:
    virtual ~IBuffView() = default;
    /// The timers with a HUD item, in the item order.
    virtual void Init(const std::vector<IBuffInst*>& timers) = 0;
    /// Restarts every item's update routine.
    virtual void RefreshView() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Zuzeze::Buff
