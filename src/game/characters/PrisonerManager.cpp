#include "game/characters/PrisonerManager.h"

#include <algorithm>
#include <string>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"
#include "data/save/SaveData_WorldInners.h"
#include "data/save/UserData.h"
#include "data/save/VipPrisonerSave.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "game/facilities/Room.h"
#include "game/world/platform/BuildingPlatform.h"

namespace Zuzeze::Prisoner {

namespace {

using Kavendro::Util::CallJournal;

using Zuzeze::Data::VipPrisonerSave;

struct State {
    int count = 0;
    int maximum = -1;
    std::vector<engine::Handle<PrisonerBase>> vip_prisoners;
    /// Read from the file and not placed in this stage's world: other
    /// stages' VIPs, and this stage's until they are placed again.
    std::vector<VipPrisonerSave::Entry> kept;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

int CurrentStage()
{
    return Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::Stage() : 1;
}

VipPrisonerSave::Entry EntryOf(const PrisonerVip& vip, int stage)
{
    VipPrisonerSave::Entry entry;
    entry.Condition = static_cast<int>(vip.LastCondition);
    entry.Id = vip._platformId;
    entry.Money = vip.Money();
    entry.Stage = stage;
    for (const VipDropMoneyInfo& info : vip.AcquireableMoneys()) entry.piles.push_back({info.index, info.pos});
    return entry;
}

}  // namespace

void PrisonerManager::ClearPrisoenrCount()
{
    CallJournal::Record("PrisonerManager.ClearPrisoenrCount");
    state().count = 0;
}

void PrisonerManager::SaveVipPrisoner()
{
    CallJournal::Record("PrisonerManager.SaveVipPrisoner");
    const int stage = CurrentStage();
    std::vector<VipPrisonerSave::Entry> entries;
    for (const engine::Handle<PrisonerBase>& prisoner : state().vip_prisoners) {
        const auto* vip = dynamic_cast<const PrisonerVip*>(prisoner.get());
        if (vip != nullptr) entries.push_back(EntryOf(*vip, stage));
    }
    entries.insert(entries.end(), state().kept.begin(), state().kept.end());
    VipPrisonerSave::Save(entries);
}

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

void PrisonerManager::MaxPrisonerCount(int value)
{
    CallJournal::Record("PrisonerManager.MaxPrisonerCount", std::to_string(value));
    state().maximum = std::max(value, 0);
}

void PrisonerManager::RegistVipPrisoner(const engine::Handle<PrisonerBase>& prisoner)
{
    CallJournal::Record("PrisonerManager.RegistVipPrisoner", prisoner ? prisoner->name() : std::string("none"));
    if (!prisoner || dynamic_cast<const PrisonerVip*>(prisoner.get()) == nullptr) return;
    auto& list = state().vip_prisoners;
    if (std::find(list.begin(), list.end(), prisoner) == list.end()) list.push_back(prisoner);
}

void PrisonerManager::UnregistVipPrisoner(const engine::Handle<PrisonerBase>& prisoner)
{
    auto& list = state().vip_prisoners;
    list.erase(std::remove(list.begin(), list.end(), prisoner), list.end());
}

std::vector<engine::Handle<PrisonerBase>> PrisonerManager::VipPrisoners() { return state().vip_prisoners; }

void PrisonerManager::ReleaseStageVips(int stage)
{
    for (const engine::Handle<PrisonerBase>& prisoner : state().vip_prisoners) {
        const auto* vip = dynamic_cast<const PrisonerVip*>(prisoner.get());
        if (vip != nullptr) state().kept.push_back(EntryOf(*vip, stage));
    }
    state().vip_prisoners.clear();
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

void PrisonerManager::LoadVipPrisoner()
{
    Kavendro::Util::CallJournal::Record("PrisonerManager.LoadVipPrisoner");
    const int stage = CurrentStage();
    state().kept.clear();
    for (VipPrisonerSave::Entry& entry : VipPrisonerSave::Load()) {
        // An entry from before stages were told apart belongs to this one.
        if (entry.Stage <= 0) entry.Stage = stage;
        // Placing this stage's VIPs in the world comes with the buildings'
        // VIP hand-over; until then they are kept so no save loses them.
        state().kept.push_back(std::move(entry));
    }
}

std::vector<Zuzeze::Data::VipPrisonerSave::Entry> PrisonerManager::KeptVipEntries() { return state().kept; }

}  // namespace Zuzeze::Prisoner
