#include "game/characters/PrisonerManager.h"

#include <string>

#include "framework/util/CallJournal.h"
#include "game/world/platform/BuildingPlatform.h"

namespace Zuzeze::Prisoner {

void PrisonerManager::ClearPrisoenrCount() { Kavendro::Util::CallJournal::Record("PrisonerManager.ClearPrisoenrCount"); }

void PrisonerManager::SaveVipPrisoner() { Kavendro::Util::CallJournal::Record("PrisonerManager.SaveVipPrisoner"); }

void PrisonerManager::LoadPrisoner(Zuzeze::Data::SaveData_WorldInners* /*inners*/,
                                   Zuzeze::Building::BuildingPlatform& platform)
{
    Kavendro::Util::CallJournal::Record("PrisonerManager.LoadPrisoner", std::to_string(platform.ID()));
}

void PrisonerManager::LoadPrisoner(Zuzeze::Data::SaveData_WorldInners* /*inners*/)
{
    Kavendro::Util::CallJournal::Record("PrisonerManager.LoadPrisoner");
}

void PrisonerManager::LoadVipPrisoner() { Kavendro::Util::CallJournal::Record("PrisonerManager.LoadVipPrisoner"); }

}  // namespace Zuzeze::Prisoner
