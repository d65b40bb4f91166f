/*
 * Refresh and reference visiting for the pads that hold an amount label; a pad without its label
 * skips the text.
 */
#include "game/boosts/KindPlatforms.h"

#include "engine/compat/Format.h"
#include "game/boosts/RVPlatformHelper.h"

namespace Zuzeze::RV {

void PlayerCapacityPlatform::Refresh()
{
    if (engine::RichLabel* label = _tmpAmount.get()) {
        label->set_text(engine::compat::format("+ {0}", Zuzeze::RVPlatform::Helper::GetPlayerCapacity()));
    }
}

void PlayerCapacityPlatform::visit_refs(engine::RefVisitor& v)
{
    // The base reports its own handles first, then this class adds its label.
    PlatformBase::visit_refs(v);
    v(_tmpAmount);
}

void PrisonEventGuardPlatform::visit_refs(engine::RefVisitor& v)
{
    PlatformBase::visit_refs(v);
    v(_tmpAmount);
}

}  // namespace Zuzeze::RV
