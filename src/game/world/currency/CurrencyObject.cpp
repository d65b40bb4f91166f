/*
 * Matches a pooled pile's look to the current stage on each enable and resets its scale and
 * rotation on return.
 */
#include "game/world/currency/CurrencyObject.h"

#include "data/save/UserData.h"
#include "engine/Engine.h"

namespace Zuzeze::Currency {

void CurrencyObject::on_enable()
{
    // The pools make their objects before any stage is played.
    if (!Zuzeze::Data::UserData::IsLoaded()) {
        // The looks stay as they were until an enable after loading.
        return;
    }
    const int stage = Zuzeze::Data::UserData::Stage();
    for (std::size_t i = 0; i < _gbMoney.size(); ++i) {
        if (_gbMoney[i]) {
            // Element 0 belongs to stage 1; a stage beyond the list hides every look.
            _gbMoney[i]->set_active(static_cast<int>(i) + 1 == stage);
        }
    }
}

void CurrencyObject::ReturnPool()
{
    transform().set_local_scale(engine::Vector3::one());
    transform().set_rotation(engine::Quaternion::identity());
}

void CurrencyObject::visit_refs(engine::RefVisitor& v)
{
    for (auto& look : _gbMoney) {
        v(look);
    }
}

}  // namespace Zuzeze::Currency
