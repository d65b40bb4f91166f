#include "game/progression/FacilityReleaseOnBoard.h"

#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerBase.h"

namespace Zuzeze::Onboard {

void FacilityReleaseOnBoard::CheckReleaseTarget(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner)
{
    if (!prisoner || _isStarted) return;
    _target = prisoner;
    _isStarted = true;
    Kavendro::Util::CallJournal::Record("FacilityReleaseOnBoard.CheckReleaseTarget", prisoner->name());
}

}  // namespace Zuzeze::Onboard
