#include "game/characters/PrisonerManager.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Prisoner {

void PrisonerManager::ClearPrisoenrCount() { Kavendro::Util::CallJournal::Record("PrisonerManager.ClearPrisoenrCount"); }

void PrisonerManager::SaveVipPrisoner() { Kavendro::Util::CallJournal::Record("PrisonerManager.SaveVipPrisoner"); }

}  // namespace Zuzeze::Prisoner
