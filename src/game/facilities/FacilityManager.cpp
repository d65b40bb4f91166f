#include "game/facilities/FacilityManager.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Common::ForFacility {

void FacilityManager::Initialize() { Kavendro::Util::CallJournal::Record("FacilityManager.Initialize"); }

void FacilityManager::RefreshFacilityView() { Kavendro::Util::CallJournal::Record("FacilityManager.RefreshFacilityView"); }

}  // namespace Zuzeze::Common::ForFacility
