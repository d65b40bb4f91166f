#pragma once
// The steps shared by the facilities and seats that bring back a saved
// prisoner who was already served and waited to be taken back to its cell.

#include "game/characters/EPrisonerCondition.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Common::ForFacility {

/// The prisoner is served: its need set, recovered with `release`, its
/// facility need set, listed under `release` when `listed`, the cell icon
/// in its bubble and ready to be picked up.
void RestoreServed(Zuzeze::Prisoner::PrisonerBase& prisoner, Zuzeze::Prisoner::EPrisonerCondition need,
                   Zuzeze::Prisoner::EPrisonerCondition release, bool listed = true);

}  // namespace Zuzeze::Common::ForFacility
