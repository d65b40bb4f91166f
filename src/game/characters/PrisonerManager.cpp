/*
 * Counts the prisoners against a maximum and carries VIP prisoners through saves, loads and
 * changes of stage. VIPs in the world are listed in vip_prisoners, entries that are not are held
 * in kept, and SaveVipPrisoner writes both groups together. On a load, LoadVipPrisoner has to run
 * before the LoadPrisoner that fills the cells, because that pass takes the VIPs already placed
 * out of the saved cell counts. All of it shares one State per runtime.
 */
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
#include "data/save/PrisonerData.h"
#include "engine/Engine.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/world/ResourceHelper.h"
#include "game/world/WorldManager.h"
#include "game/world/character/PlayableCharacter.h"

namespace Zuzeze::Prisoner {

namespace {

using Kavendro::Util::CallJournal;

using Zuzeze::Data::VipPrisonerSave;

/// A VIP the restore put on a platform, with the condition it was saved with.
struct PlacedVip {
    int platformId = 0;
    int condition = 0;
};

struct State {
    int count = 0;
    int maximum = 0;
    // Filled by PlaceVip and read by WithoutPlacedVips, so that a VIP is not restored a second
    // time as part of its cell's count.
    std::vector<PlacedVip> placed;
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

// Turns a live VIP back into what PlaceVip reads. The condition comes from LastCondition, which
// PlaceVip sets for that reason, and a pile keeps its index and position but not its amount.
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

constexpr int MAX_CELL_STATUS = 14;

/// The saved VIP in the world: out of its pool, set up, listed, handed to
/// the warden's train or its platform's building, its purse and condition
/// as saved, its piles back as single coins. False when nothing took it.
bool PlaceVip(const VipPrisonerSave::Entry& entry)
{
    using Zuzeze::Pool::EPool;
    const auto condition = static_cast<EPrisonerCondition>(entry.Condition);
    // A follower belongs to no platform, so the lookup is skipped for it. An unknown platform
    // leaves the building handle empty, which the test below turns into a refusal.
    Zuzeze::Building::BuildingPlatform* platform =
        entry.Id == VipPrisonerSave::FOLLOW_ID ? nullptr : Zuzeze::WorldManager::Instance().GetPlatform(entry.Id);
    const engine::Handle<Zuzeze::Building::BuildingBase> building =
        platform != nullptr ? platform->Building() : engine::Handle<Zuzeze::Building::BuildingBase>{};
    const engine::Handle<Zuzeze::Playable::PlayableCharacter> warden =
        entry.Id == VipPrisonerSave::FOLLOW_ID ? Zuzeze::Playable::PlayableCharacter::Instance()
                                               : engine::Handle<Zuzeze::Playable::PlayableCharacter>{};
    // The taker is checked before anything leaves the pool, so a refusal here has nothing to undo.
    if (entry.Id == VipPrisonerSave::FOLLOW_ID ? !warden : !building) return false;
    const engine::Handle<PrisonerBase> prisoner = Zuzeze::Pool::PoolManager::SpawnObject<PrisonerBase>(EPool::RV_VIP, {});
    auto* vip = dynamic_cast<PrisonerVip*>(prisoner.get());
    if (vip == nullptr) {
        engine::log(engine::LogType::Error, "[PrisonerManager.LoadVipPrisoner] no VIP in the pool");
        // An object of another kind goes straight back to its pool; a plain return would leave it
        // taken out and unlisted.
        if (prisoner) Zuzeze::Pool::PoolManager::ReturnObject(EPool::RV_VIP, prisoner->game_object_handle());
        return false;
    }
    prisoner->Spawn(EPool::RV_VIP, {}, {});
    prisoner->ChangeCondition(condition);
    vip->SetPurse(vip->MaxDroppableMoney, entry.Money);
    // Listed before it is handed over, so from here on SaveVipPrisoner writes it from the live
    // object and not from kept.
    PrisonerManager::RegistVipPrisoner(prisoner);
    if (entry.Id == VipPrisonerSave::FOLLOW_ID) {
        vip->LastCondition = condition;
        const engine::Handle<engine::GameObject> start =
            Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::PlayerStartPos);
        // A world without a start position puts the follower where the warden stands.
        const engine::Vector3 at = start ? start->transform().position() : warden->transform().position();
        // The agent and the transform are both moved to the same point, so they agree before the
        // Follow state begins. A prisoner without an agent gets the transform alone.
        if (prisoner->Agent()) prisoner->Agent()->warp(at);
        prisoner->transform().set_position(at);
        prisoner->ChangeFSM(EPrisonerState::Follow, warden->game_object_handle(), warden->transform().position());
        prisoner->SetConditionHelpers();
        prisoner->ActivateItemType(EItemType::Hat, true);
        prisoner->ActivateItemType(EItemType::HandCuff, false);
        prisoner->ActivateItemType(EItemType::Bedding, false);
        if (const engine::Handle<engine::Animator> animator = prisoner->PrisonerAnimator()) {
            animator->set_layer_weight(Zuzeze::Playable::PlayableCharacter::UPPER_LAYER, 0.0f);
        }
        if (const auto icon = Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(condition)) {
            prisoner->ShowBubbleCanvasWithFill(icon);
        }
        prisoner->SetPrisonerCondition();
        prisoner->FollowPrisoner();
        // EntryOf saves this id, so a follower that is saved again comes back as a follower.
        vip->_platformId = VipPrisonerSave::FOLLOW_ID;
        warden->FollowingSystem().Follow(prisoner);
    } else {
        building->SpawnVipPrisoner(prisoner);
        // The building sets the VIP up anew (a full purse): the saved purse
        // and condition survive it.
        vip->SetPurse(vip->MaxDroppableMoney, entry.Money);
        vip->LastCondition = condition;
    }
    // Recorded only once something has taken the VIP. A record for a refused one would lower a
    // cell's count with nobody in the world to make up for it.
    state().placed.push_back({entry.Id, entry.Condition});
    for (const VipPrisonerSave::Pile& pile : entry.piles) {
        // The file keeps no amount: walking VIPs drop single coins. The
        // saved purse is what was left after those drops.
        (void)vip->LoadVipCurrency(pile.index, pile.pos, 1);
    }
    return true;
}

}  // namespace

void PrisonerManager::ClearPrisoenrCount()
{
    CallJournal::Record("PrisonerManager.ClearPrisoenrCount");
    state().count = 0;
    state().maximum = 0;
    // LoadVipPrisoner only adds to these records, so they are emptied here; old ones would be
    // subtracted again from the cells of the next load.
    state().placed.clear();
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
    // No VIP is written twice by this: PlaceVip lists it or LoadVipPrisoner keeps its entry, and
    // ReleaseStageVips empties the list it copies from.
    entries.insert(entries.end(), state().kept.begin(), state().kept.end());
    VipPrisonerSave::Save(entries);
}

void PrisonerManager::ChangedCurrentPrisonerCount(int delta)
{
    CallJournal::Record("PrisonerManager.ChangedCurrentPrisonerCount", std::to_string(delta));
    // The delta is signed, and PrisonerData receives the new total, not the change: a count of 5
    // with a delta of -1 passes on 4.
    state().count += delta;
    Zuzeze::Data::Prisoner::PrisonerData::SetPrisonerCurerntCount(state().count);
    // With nobody at the counter the counter's own query keeps the icon.
    if (!Zuzeze::WorldManager::Instance().IsMaximumCounter()) (void)IsMaximumPrisoner();
}

// This query also sets the seat icon, which is why some callers drop its result. Reaching the
// maximum counts as full: 8 of 8 is full, 7 of 8 is not. After ClearPrisoenrCount, 0 of 0 is full
// too, until a maximum is set.
bool PrisonerManager::IsMaximumPrisoner()
{
    CallJournal::Record("PrisonerManager.IsMaximumPrisoner");
    const bool full = state().count >= state().maximum;
    Zuzeze::WorldManager::Instance().SeatIconActivate(full);
    return full;
}

int PrisonerManager::CurrentPrisonerCount() { return state().count; }

int PrisonerManager::MaximumPrisonerCount() { return state().maximum; }

void PrisonerManager::MaxPrisonerCount(int value)
{
    CallJournal::Record("PrisonerManager.MaxPrisonerCount", std::to_string(value));
    // A negative maximum is stored as 0. The icon is then worked out again, since a new maximum
    // can change the answer while the count stays the same.
    state().maximum = std::max(value, 0);
    (void)IsMaximumPrisoner();
}

void PrisonerManager::RegistVipPrisoner(const engine::Handle<PrisonerBase>& prisoner)
{
    CallJournal::Record("PrisonerManager.RegistVipPrisoner", prisoner ? prisoner->name() : std::string("none"));
    if (!prisoner || dynamic_cast<const PrisonerVip*>(prisoner.get()) == nullptr) return;
    auto& list = state().vip_prisoners;
    // A prisoner registered twice is listed once; a second listing would be saved as a second VIP.
    if (std::find(list.begin(), list.end(), prisoner) == list.end()) list.push_back(prisoner);
}

void PrisonerManager::UnregistVipPrisoner(const engine::Handle<PrisonerBase>& prisoner)
{
    auto& list = state().vip_prisoners;
    // Removes nothing when the prisoner is not listed, so it can be called for ordinary prisoners
    // as well.
    list.erase(std::remove(list.begin(), list.end(), prisoner), list.end());
}

// Returns a copy, so a caller can register or unregister VIPs while going through it.
std::vector<engine::Handle<PrisonerBase>> PrisonerManager::VipPrisoners() { return state().vip_prisoners; }

// Turns the live VIPs into kept entries of the given stage, so they can still be saved once their
// objects are gone. LoadVipPrisoner empties kept and reads the file again, so SaveVipPrisoner has
// to run between the two or what changed since the last save is lost.
void PrisonerManager::ReleaseStageVips(int stage)
{
    for (const engine::Handle<PrisonerBase>& prisoner : state().vip_prisoners) {
        const auto* vip = dynamic_cast<const PrisonerVip*>(prisoner.get());
        if (vip != nullptr) state().kept.push_back(EntryOf(*vip, stage));
    }
    state().vip_prisoners.clear();
}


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

void PrisonerManager::LoadPrisoner(Zuzeze::Data::SaveData_WorldInners* inners)
{
    Kavendro::Util::CallJournal::Record("PrisonerManager.LoadPrisoner");
    if (inners == nullptr) return;
    for (const engine::Handle<Zuzeze::Room::Room>& room : PrisonerStateHelper::OpendRoomList()) {
        if (!room) continue;
        const auto* saved = inners->GetInnerData(room->RoomID());
        if (saved == nullptr) continue;
        // The reduced counts are a copy; the saved data itself keeps its full numbers.
        const Zuzeze::Data::SaveData_WorldInners::WorldInnerData inner = WithoutPlacedVips(room->RoomID(), *saved);
        // Goes through the statuses in rising order, the upper end included, and passes over those
        // with no saved amount.
        for (int status = 0; status <= MAX_CELL_STATUS; ++status) {
            if (const int* amount = inner.DicPrisoners().get(status)) {
                room->LoadPrisoner(status, *amount, inner.EvnetType());
            }
        }
    }
}

// Takes one prisoner off the cell's counts for each VIP placed on that platform, first from the
// VIP's own condition. With 2 saved under status 3 and 1 under status 5, a VIP of condition 5
// leaves 2 and 0. A second VIP of condition 5 finds nothing there and is taken from status 3,
// leaving 1 and 0.
Zuzeze::Data::SaveData_WorldInners::WorldInnerData PrisonerManager::WithoutPlacedVips(
    int platformId, const Zuzeze::Data::SaveData_WorldInners::WorldInnerData& inner)
{
    using Inner = Zuzeze::Data::SaveData_WorldInners::WorldInnerData;
    Inner::Prisoners prisoners = inner.DicPrisoners();
    for (const PlacedVip& vip : state().placed) {
        if (vip.platformId != platformId) continue;
        int* amount = prisoners.get(vip.condition);
        if (amount == nullptr || *amount <= 0) {
            amount = nullptr;
            int lowest = 0;
            for (auto& [status, count] : prisoners) {
                // Finds the lowest status that still has someone, whatever order the container is
                // walked in.
                if (count > 0 && (amount == nullptr || status < lowest)) {
                    amount = &count;
                    lowest = status;
                }
            }
        }
        // When no count is above zero there is nothing to take, so amounts are not pushed below
        // zero.
        if (amount != nullptr) --*amount;
    }
    Inner out(inner.CurrencyAmount(), prisoners, inner.EvnetType(), inner.TpaperCount(), inner.PoopCount());
    return out;
}

void PrisonerManager::LoadVipPrisoner()
{
    Kavendro::Util::CallJournal::Record("PrisonerManager.LoadVipPrisoner");
    const int stage = CurrentStage();
    // Emptied first, so loading twice does not double the entries of other stages.
    state().kept.clear();
    for (VipPrisonerSave::Entry& entry : VipPrisonerSave::Load()) {
        // An entry from before stages were told apart belongs to this one.
        if (entry.Stage <= 0) entry.Stage = stage;
        if (entry.Stage != stage) {
            state().kept.push_back(std::move(entry));
            continue;
        }
        const auto& platforms = Zuzeze::WorldManager::Instance().PlatformHash();
        if (entry.Id != VipPrisonerSave::FOLLOW_ID && !platforms.contains(entry.Id)) continue;
        // PlaceVip only reads the entry, so after a refusal it is still whole and can be moved
        // into kept.
        if (!PlaceVip(entry)) {
            // Not placed now: kept, so the next save does not lose it.
            state().kept.push_back(std::move(entry));
        }
    }
}

std::vector<Zuzeze::Data::VipPrisonerSave::Entry> PrisonerManager::KeptVipEntries() { return state().kept; }

}  // namespace Zuzeze::Prisoner
