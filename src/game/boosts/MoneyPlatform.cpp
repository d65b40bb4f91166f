/*
 * Draws the money pad, asking the handler's callback for the amount at each refresh; without a
 * callback only the plus sign is written.
 */
#include "game/boosts/MoneyPlatform.h"

#include <string>

#include "data/save/UserData.h"

namespace Zuzeze::RV {

void MoneyPlatform::Refresh()
{
    RefreshBox();
    if (engine::RichLabel* label = _tmpAmount.get()) {
        label->set_text("+ " + (_onGetMoneyAmount ? std::to_string(_onGetMoneyAmount()) : std::string()));
    }
}

void MoneyPlatform::RefreshBox()
{
    // Stages count from 1 and models from 0: stage 2 shows model 1, and with two models stage 3
    // shows none.
    const int current = Zuzeze::Data::UserData::Stage() - 1;
    for (std::size_t i = 0; i < _rvMoneyBoxs.size(); ++i) {
        if (engine::GameObject* box = _rvMoneyBoxs[i].get()) {
            box->set_active(static_cast<int>(i) == current);
        }
    }
}

void MoneyPlatform::visit_refs(engine::RefVisitor& v)
{
    PlatformBase::visit_refs(v);
    v(_tmpAmount);
    for (auto& box : _rvMoneyBoxs) {
        v(box);
    }
}

}  // namespace Zuzeze::RV
