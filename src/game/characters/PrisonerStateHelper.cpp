/*
 * Keeps prisoners in one waiting list per need, beside a set of prisoners on the map and a list of
 * opened cells, in one state per runtime. Initialize has to run first: it creates the lists, and
 * until then adding to a need does nothing and searching one finds nobody. Callers queue a
 * prisoner with AddPrisoner and claim one with SearchPrisoner, which takes it off the list it was
 * found in. The map set and the cell list are independent of these queues, so claiming a prisoner
 * leaves it registered on the map.
 */
#include "game/characters/PrisonerStateHelper.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerBase.h"
#include "game/world/WorldManager.h"
#include "game/world/common/ELocation.h"

namespace Zuzeze::Prisoner {

namespace {

using PrisonerHandle = PrisonerStateHelper::PrisonerHandle;

struct State {
    std::vector<engine::Handle<Zuzeze::Room::Room>> rooms;
    std::vector<PrisonerStateHelper::PrisonerStatus> lists;
    std::vector<PrisonerHandle> mapPrisoners;
};

// The function-local static is built on first use, and each access goes through current.get(), so
// callers fetch the state anew instead of keeping a reference across runtimes.
State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

// Null means the need has no list. The pointer goes into the state's vector, so it must not be
// kept across Initialize, which rebuilds that vector.
PrisonerStateHelper::PrisonerStatus* ListOf(EPrisonerCondition condition)
{
    for (PrisonerStateHelper::PrisonerStatus& status : state().lists) {
        if (status._condition == condition) return &status;
    }
    return nullptr;
}

/// The list's first live prisoner; dead handles at the head are dropped.
PrisonerHandle Head(PrisonerStateHelper::PrisonerStatus& status)
{
    auto& list = status.PrisonerList;
    // Stops at the first live handle, so dead ones further back stay until they reach the head.
    // With [dead, A, dead, B] the list becomes [A, dead, B] and A is returned.
    while (!list.empty() && !list.front()) {
        list.erase(list.begin());
    }
    return list.empty() ? PrisonerHandle{} : list.front();
}

// Release_Mining and the other Release_ needs, like Arrest, Room and the events, have a list but
// no anchor, so they land in the default case.
std::optional<Zuzeze::Common::ELocation> LocationOf(EPrisonerCondition condition)
{
    using Zuzeze::Common::ELocation;
    switch (condition) {
    case EPrisonerCondition::Release: return ELocation::Release_Zone;
    case EPrisonerCondition::Hungry: return ELocation::Restaurant;
    case EPrisonerCondition::Mining: return ELocation::Mine;
    case EPrisonerCondition::Sick: return ELocation::Hospital;
    case EPrisonerCondition::Health: return ELocation::Health;
    case EPrisonerCondition::Visit: return ELocation::Visit;
    default: return std::nullopt;
    }
}

}  // namespace

void PrisonerStateHelper::Initialize()
{
    Kavendro::Util::CallJournal::Record("PrisonerStateHelper.Initialize");
    State& s = state();
    s.rooms.clear();
    s.lists.clear();
    // The order here is the order Keys reports.
    for (const EPrisonerCondition condition : kListedConditions) {
        s.lists.push_back(PrisonerStatus{condition, {}});
    }
    s.mapPrisoners.clear();
}

void PrisonerStateHelper::AddPrisoner(EPrisonerCondition condition, const PrisonerHandle& prisoner)
{
    PrisonerStatus* status = ListOf(condition);
    if (status == nullptr || !prisoner) return;
    auto& list = status->PrisonerList;
    // Duplicates are checked within this one list; the same prisoner can wait under two needs at
    // once, and a claim from one leaves the other entry in place.
    if (std::find(list.begin(), list.end(), prisoner) == list.end()) {
        list.push_back(prisoner);
    }
}

void PrisonerStateHelper::RemovePrisoner(EPrisonerCondition condition, const PrisonerHandle& prisoner)
{
    PrisonerStatus* status = ListOf(condition);
    if (status == nullptr) return;
    auto& list = status->PrisonerList;
    const auto it = std::find(list.begin(), list.end(), prisoner);
    if (it != list.end()) list.erase(it);
}

// Dead heads are dropped from each list looked at, even when the search ends with nobody.
PrisonerHandle PrisonerStateHelper::SearchPrisoner(std::span<const EPrisonerCondition> conditions)
{
    for (const EPrisonerCondition condition : conditions) {
        PrisonerStatus* status = ListOf(condition);
        if (status == nullptr) continue;
        const PrisonerHandle first = Head(*status);
        if (!first) continue;
        // The size counts the whole priority passed in, including needs without a list. A VIP at
        // the head also hides those behind it: with Hungry [VIP, A] and Sick [B], searching
        // {Hungry, Sick} returns B and leaves Hungry untouched, while {Hungry} alone returns the
        // VIP.
        if (first->PrisonerType != EPrisonerType::Vip || conditions.size() < 2) {
            status->PrisonerList.erase(status->PrisonerList.begin());
            return first;
        }
    }
    return {};
}

PrisonerHandle PrisonerStateHelper::SearchPrisoner(EPrisonerCondition condition)
{
    PrisonerStatus* status = ListOf(condition);
    if (status == nullptr) return {};
    const PrisonerHandle first = Head(*status);
    // Head has just removed the dead handles, so the front entry is the prisoner being returned.
    if (first) status->PrisonerList.erase(status->PrisonerList.begin());
    return first;
}

// Returns a copy, so callers may add or remove prisoners while walking it. Dead handles are not
// filtered out here and must be tested before use.
std::vector<PrisonerHandle> PrisonerStateHelper::Prisoners(EPrisonerCondition condition)
{
    const PrisonerStatus* status = ListOf(condition);
    return status == nullptr ? std::vector<PrisonerHandle>{} : status->PrisonerList;
}

std::vector<EPrisonerCondition> PrisonerStateHelper::Keys()
{
    std::vector<EPrisonerCondition> keys;
    for (const PrisonerStatus& status : state().lists) keys.push_back(status._condition);
    return keys;
}

bool PrisonerStateHelper::RegistPrisoner(const PrisonerHandle& prisonerBase)
{
    auto& set = state().mapPrisoners;
    if (!prisonerBase || std::find(set.begin(), set.end(), prisonerBase) != set.end()) return false;
    set.push_back(prisonerBase);
    return true;
}

bool PrisonerStateHelper::UnregistPrisoner(const PrisonerHandle& prisonerBase)
{
    auto& set = state().mapPrisoners;
    const auto it = std::find(set.begin(), set.end(), prisonerBase);
    if (it == set.end()) return false;
    set.erase(it);
    return true;
}

bool PrisonerStateHelper::IsMapPrisoner(const PrisonerHandle& prisonerBase)
{
    const auto& set = state().mapPrisoners;
    // A prisoner that is gone answers false even while its handle is still in the set.
    return prisonerBase && std::find(set.begin(), set.end(), prisonerBase) != set.end();
}

PrisonerHandle PrisonerStateHelper::FindPrisoner(const Zuzeze::Room::Room::Info& info)
{
    // Without this test an empty bed slot could match a prisoner that has no bed.
    if (!info.BedObject) return {};
    for (const PrisonerHandle& prisoner : state().mapPrisoners) {
        if (prisoner && prisoner->RoomBed() == info.BedObject) return prisoner;
    }
    return {};
}

void PrisonerStateHelper::AddRoomList(const engine::Handle<Zuzeze::Room::Room>& room)
{
    auto& rooms = state().rooms;
    if (room && std::find(rooms.begin(), rooms.end(), room) == rooms.end()) rooms.push_back(room);
}

std::vector<engine::Handle<Zuzeze::Room::Room>> PrisonerStateHelper::OpendRoomList() { return state().rooms; }

engine::Handle<engine::GameObject> PrisonerStateHelper::SearchEmptyRoom()
{
    for (const auto& room : state().rooms) {
        // A full cell yields an empty bed handle and the loop moves on. With an event cell, a full
        // cell and a cell with room, in that order, the third one's bed is returned.
        if (!room || room->isEventRoom) continue;
        if (engine::Handle<engine::GameObject> bed = room->GetEmptyBed()) return bed;
    }
    return {};
}

engine::Handle<engine::GameObject> PrisonerStateHelper::GetWorldLocation(EPrisonerCondition condition)
{
    const std::optional<Zuzeze::Common::ELocation> location = LocationOf(condition);
    if (!location) return {};
    return Zuzeze::WorldManager::Instance().GetWorldLocation(*location);
}

engine::Handle<engine::GameObject> PrisonerStateHelper::GetPrisonerStatusWorldLocation(const PrisonerHandle& prisoner)
{
    if (!prisoner) return {};
    // The prisoner's own object is used when its need maps to no anchor; an empty result from the
    // world for a mapped need is returned as it is.
    if (!LocationOf(prisoner->Condition())) return prisoner->game_object_handle();
    return GetWorldLocation(prisoner->Condition());
}

}  // namespace Zuzeze::Prisoner
