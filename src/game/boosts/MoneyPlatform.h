#pragma once
// The money boost's pad: the amount it pays ("+ {0}") and the money box
// model of the current stage (one model per stage in the template).

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RichLabel.h"
#include "game/boosts/PlatformBase.h"

namespace Zuzeze::RV {

class MoneyPlatform : public PlatformBase {
public:
    // --- set in the template ---------------------------------------------
    engine::Handle<engine::RichLabel> _tmpAmount;
    std::vector<engine::Handle<engine::GameObject>> _rvMoneyBoxs;

    void SetMoneyEvent(std::function<int()> onGetMoneyAmount) { _onGetMoneyAmount = std::move(onGetMoneyAmount); }
    /// The box, then the amount.
    void Refresh() override;
    /// Every model hidden but the current stage's; none with too few models.
    void RefreshBox();

    void visit_refs(engine::RefVisitor& v) override;

private:
    std::function<int()> _onGetMoneyAmount;
};

}  // namespace Zuzeze::RV
