/*
 * Brings a prisoner straight to the served state without a facility visit, setting its conditions
 * before it is listed, shown and made ready to follow.
 */
#include "game/facilities/FacilityRestore.h"

#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/world/ResourceHelper.h"

namespace Zuzeze::Common::ForFacility {

void RestoreServed(Zuzeze::Prisoner::PrisonerBase& prisoner, Zuzeze::Prisoner::EPrisonerCondition need,
                   Zuzeze::Prisoner::EPrisonerCondition release, bool listed)
{
    using Zuzeze::Prisoner::EPrisonerCondition;
    prisoner.ChangeCondition(need);
    // A prisoner without a status object misses only the recovery; the steps below still run for
    // it.
    if (prisoner.Status() != nullptr) prisoner.Status()->RecoverStatus(release);
    prisoner.SetFacilityCondition(need);
    if (listed) Zuzeze::Prisoner::PrisonerStateHelper::AddPrisoner(release, prisoner.self<Zuzeze::Prisoner::PrisonerBase>());
    prisoner.ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Room));
    prisoner.FollowPrisoner();
}

}  // namespace Zuzeze::Common::ForFacility
