#include "game/characters/PrisonerStateHelper.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Prisoner {

void PrisonerStateHelper::Initialize() { Kavendro::Util::CallJournal::Record("PrisonerStateHelper.Initialize"); }

}  // namespace Zuzeze::Prisoner
