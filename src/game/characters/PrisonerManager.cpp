#include "game/characters/PrisonerManager.h"

#include <string>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"
#include "data/save/SaveData_WorldInners.h"
#include "game/characters/PrisonerBase.h"
#include "game/facilities/Room.h"
#include "game/world/platform/BuildingPlatform.h"

namespace Zuzeze::Prisoner {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    int count = 0;
    int maximum = -1;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void PrisonerManager::ClearPrisoenrCount()
{
    CallJournal::Record("PrisonerManager.ClearPrisoenrCount");
    state().count = 0;
}

void PrisonerManager::SaveVipPrisoner() { CallJournal::Record("PrisonerManager.SaveVipPrisoner"); }

void PrisonerManager::ChangedCurrentPrisonerCount(int delta)
{
    CallJournal::Record("PrisonerManager.ChangedCurrentPrisonerCount", std::to_string(delta));
    state().count += delta;
}

bool PrisonerManager::IsMaximumPrisoner()
{
    CallJournal::Record("PrisonerManager.IsMaximumPrisoner");
    return state().maximum >= 0 && state().count >= state().maximum;
}

int PrisonerManager::CurrentPrisonerCount() { return state().count; }

int PrisonerManager::MaximumPrisonerCount() { return state().maximum; }

void PrisonerManager::RegistVipPrisoner(const engine::Handle<PrisonerBase>& prisoner)
{
    CallJournal::Record("PrisonerManager.RegistVipPrisoner", prisoner ? prisoner->name() : std::string("none"));
}

void PrisonerManager::SetMaximumPrisonerForTests(int maximum) { state().maximum = maximum; }

void PrisonerManager::LoadPrisoner(Zuzeze::Data::SaveData_WorldInners* inners,
                                   Zuzeze::Building::BuildingPlatform& platform)
{
    Kavendro::Util::CallJournal::Record("PrisonerManager.LoadPrisoner", std::to_string(platform.ID()));
    const engine::Handle<Zuzeze::Building::BuildingBase> building = platform.Building();
    // Cells restore their prisoners with the cells' pass.
    if (inners == nullptr || !building || dynamic_cast<const Zuzeze::Room::Room*>(building.get()) != nullptr) return;
    const auto* inner = inners->GetInnerData(platform.ID());
    if (inner == nullptr) return;
    for (const auto& [status, amount] : inner->DicPrisoners()) {
        building->LoadPrisoner(status, amount);
    }
}

void PrisonerManager::LoadPrisoner(Zuzeze::Data::SaveData_WorldInners* /*inners*/)
{
    Kavendro::Util::CallJournal::Record("PrisonerManager.LoadPrisoner");
}

void PrisonerManager::LoadVipPrisoner() { Kavendro::Util::CallJournal::Record("PrisonerManager.LoadVipPrisoner"); }

}  // namespace Zuzeze::Prisoner
