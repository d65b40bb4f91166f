/*
 * Keeps the current stage's platforms and decides when each may appear. Init must run before
 * platforms are added, since it empties the registry; AddObjectPairId then joins each platform to
 * its unlock row and copies the costs and conditions out of it. After that, NextOrderOpenObject
 * finds what an opened platform makes available, and objects that need a larger world wait in a
 * queue that ExpandWorld drains. All of it shares one State per runtime.
 */
#include "data/sheets/WorldData.h"

#include "data/DataBase.h"
#include "data/sheets/MapData.h"
#include "data/sheets/ObjectGuideData.h"
#include "data/sheets/UnlockSeqData.h"
#include "data/sheets/UpgradeData.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"

#include <utility>

namespace Zuzeze::StaticData {

namespace {

using Kavendro::Statics::DataBase;
using Status = Data::PurchaseStatus::STATUS;

// An object waiting for the expansion counter to reach expandLevel.
struct PendingExpand {
    engine::Handle<engine::GameObject> target;
    int expandLevel = 0;
};

struct State {
    int stage = 0;
    int objectDataGroup = 0;
    int upgradeDataGroup = 0;
    // Starts at 1, so objects with expand level 1 or lower need no expansion.
    int worldExpandLevel = 1;
    engine::compat::OrderedMap<int, WorldData::BuildingData> buildingPairId;
    // Platform ids by unlock level, filled by SetUnlockLevelPairID. NextOrderOpenObject looks only
    // at ids listed here, so a platform that is registered but not listed is not found by it.
    engine::compat::OrderedMap<int, std::vector<int>> unlockLevelPairIds;
    std::vector<PendingExpand> expandEvent;
};

engine::PerRuntime<State> g_state;

WorldData::BuildingData* Find(int platformId) { return g_state.get().buildingPairId.get(platformId); }

void WarnUnregistered(int platformId)
{
    engine::log(engine::LogType::Warning, engine::compat::format("등록된 {0} 가 없습니다", platformId));
}

void WarnNoObject(int platformId)
{
    engine::log(engine::LogType::Warning,
                engine::compat::format("{0} 키 등록된 {1} 오브젝트가 없습니다", "WorldData", platformId));
}

// The handle is tested because a queued object may be gone by the time its level is reached.
void Show(const engine::Handle<engine::GameObject>& target)
{
    if (target) {
        target->set_active(true);
    }
}

// Two steps: the group id of the platform's level 1 upgrade row is the id of its unlock row. If
// that upgrade row has group_id 3001, UnlockSeqData 3001 is returned. A platform without a level 1
// row is looked up as -1.
const Kavendro::Statics::UnlockSeqData* UnlockRowOf(int platformId)
{
    return DataBase::Get<Kavendro::Statics::UnlockSeqData>(Kavendro::Statics::UpgradeData::GetGroupID(platformId, 1));
}

}  // namespace

void WorldData::Init(int stage)
{
    State& s = g_state.get();
    s.buildingPairId = {};
    s.unlockLevelPairIds = {};
    // Waiting objects belong to the stage being left, so they are dropped together with its
    // registry.
    s.expandEvent.clear();
    for (const Kavendro::Statics::MapData* map : DataBase::GetValues<Kavendro::Statics::MapData>(DataBase::TYPE_BY::ID)) {
        if (map->id == stage) {
            s.stage = stage;
            s.objectDataGroup = map->object_data_group;
            s.upgradeDataGroup = map->character_upgrade_data_group;
            return;
        }
    }
}

bool WorldData::AddObjectPairId(int platformId, std::shared_ptr<IWorldPlatform> platform)
{
    State& s = g_state.get();
    if (s.buildingPairId.contains(platformId)) {
        engine::log(engine::LogType::Warning, engine::compat::format("중복되는 ID 값이 존재합니다 {0}", platformId));
        return false;
    }
    const Kavendro::Statics::UnlockSeqData* row = UnlockRowOf(platformId);
    if (row == nullptr) {
        engine::log(engine::LogType::Warning, engine::compat::format("시트에 등록된 {0} 가 없습니다.", platformId));
        return false;
    }
    if (row->unlock_level <= 0) {
        return false;
    }
    // A view condition of 0 or less means no other platform has to be bought first. A null
    // platform skips this step but is still registered below, which is why later code tests
    // Building before using it.
    if (row->view_condition <= 0 && platform != nullptr) {
        // Only NotOpen is changed, so a platform that has already moved on, for example to
        // purchased, keeps its status.
        if (platform->GetPlatformStatus() == Status::NotOpen) {
            platform->SetNewPurchaseStatus(Status::OpenedPurchase);
        }
        Show(platform->PlatformObject());
    }
    BuildingData entry;
    // The pointer is moved away here, so the status and visibility work above has to come first.
    entry.Building = std::move(platform);
    entry.UnlockCost = row->unlock_cost;
    entry.UnlockLevel = row->unlock_level;
    entry.ExpandLevel = row->expand_level;
    entry.View_Condition = row->view_condition;
    s.buildingPairId.insert_or_assign(platformId, std::move(entry));
    return true;
}

const WorldData::BuildingData* WorldData::GetBuildingData(int platformId)
{
    const BuildingData* entry = Find(platformId);
    if (entry == nullptr) {
        WarnUnregistered(platformId);
    }
    return entry;
}

int WorldData::GetNextLevelBuildingCost(int platformId, int userLevel)
{
    const BuildingData* entry = GetBuildingData(platformId);
    if (entry == nullptr) {
        return 0;
    }
    // Only the very next level counts: with UnlockLevel 5 and cost 300, user level 4 gives 300,
    // while 3 and 5 both give 0.
    return entry->UnlockLevel == userLevel + 1 ? entry->UnlockCost : 0;
}

void WorldData::ExpandWorld()
{
    State& s = g_state.get();
    // Raised before the queue is checked, so an object waiting for level 2 appears in the same
    // call that moves the counter from 1 to 2.
    s.worldExpandLevel += 1;
    std::vector<PendingExpand> waiting;
    for (PendingExpand& pending : s.expandEvent) {
        if (s.worldExpandLevel >= pending.expandLevel) {
            Show(pending.target);
        } else {
            // Objects still short of their level are collected in their old order and become the
            // new queue after the loop.
            waiting.push_back(std::move(pending));
        }
    }
    s.expandEvent = std::move(waiting);
}

std::vector<int> WorldData::RegisteredIds()
{
    std::vector<int> ids;
    for (const auto& entry : g_state.get().buildingPairId) {
        ids.push_back(entry.first);
    }
    return ids;
}

int WorldData::Stage() { return g_state.get().stage; }
void WorldData::Stage(int value) { g_state.get().stage = value; }
int WorldData::ObjectDataGroup() { return g_state.get().objectDataGroup; }
void WorldData::ObjectDataGroup(int value) { g_state.get().objectDataGroup = value; }
int WorldData::UpgradeDataGroup() { return g_state.get().upgradeDataGroup; }
void WorldData::UpgradeDataGroup(int value) { g_state.get().upgradeDataGroup = value; }
int WorldData::WorldExpandLevel() { return g_state.get().worldExpandLevel; }
void WorldData::WorldExpandLevel(int value) { g_state.get().worldExpandLevel = value; }

// Needs only the sheets, not a registered platform. Each call appends the id, so call it once per
// platform to keep the list free of repeats.
void WorldData::SetUnlockLevelPairID(int platformId)
{
    const Kavendro::Statics::UnlockSeqData* row = UnlockRowOf(platformId);
    if (row == nullptr) {
        engine::log(engine::LogType::Warning, engine::compat::format("시트에 등록된 {0} 가 없습니다.", platformId));
        return;
    }
    g_state.get().unlockLevelPairIds.try_emplace(row->unlock_level).first->second.push_back(platformId);
}

engine::Handle<engine::GameObject> WorldData::NextObjectCameraTarget(int platformId)
{
    for (const auto* guide :
         DataBase::GetValues<Kavendro::Statics::ObjectGuideData>(DataBase::TYPE_BY::ID)) {
        if (guide->open_object == platformId) {
            // The first guide row for the platform decides. If its camera target is unregistered
            // or has no building, the result is an empty handle and later rows are not tried.
            const BuildingData* next = Find(guide->next_object_camera);
            return next == nullptr || next->Building == nullptr ? engine::Handle<engine::GameObject>{}
                                                                : next->Building->PurchasePlace();
        }
    }
    return {};
}

bool WorldData::IsPurchasePlaceArrowOnboard(int platformId)
{
    for (const auto* guide :
         DataBase::GetValues<Kavendro::Statics::ObjectGuideData>(DataBase::TYPE_BY::ID)) {
        if (guide->open_object == platformId) {
            return guide->enabled_arrow_onboard;
        }
    }
    return false;
}

// Two conditions in turn: the world must be expanded far enough, then the platform named by
// View_Condition, if any, must be purchased. An unregistered condition platform counts as not
// purchased.
bool WorldData::IsExpandLevelOpenObect(int platformId)
{
    const BuildingData* entry = Find(platformId);
    if (entry == nullptr) {
        WarnNoObject(platformId);
        return false;
    }
    if (g_state.get().worldExpandLevel < entry->ExpandLevel) {
        return false;
    }
    if (entry->View_Condition <= 0) {
        return true;
    }
    const BuildingData* condition = Find(entry->View_Condition);
    return condition != nullptr && condition->Building != nullptr && condition->Building->IsPurchase();
}

// Marks the platform opened and gathers those whose View_Condition names it. Objects whose expand
// level is reached are returned without being shown, leaving that to the caller; the others are
// queued and shown by ExpandWorld.
std::vector<engine::Handle<engine::GameObject>> WorldData::NextOrderOpenObject(int platformId)
{
    BuildingData* opened = Find(platformId);
    if (opened == nullptr) {
        WarnNoObject(platformId);
        return {};
    }
    opened->IsOpened = true;
    std::vector<engine::Handle<engine::GameObject>> next;
    State& s = g_state.get();
    for (const auto& [level, ids] : s.unlockLevelPairIds) {
        for (const int id : ids) {
            const BuildingData* entry = Find(id);
            if (entry == nullptr || entry->UnlockLevel <= 0 || entry->View_Condition != platformId ||
                entry->Building == nullptr) {
                continue;
            }
            // With the counter at 1, an entry of expand level 1 is returned now, while one of
            // level 3 waits for the second ExpandWorld.
            if (s.worldExpandLevel >= entry->ExpandLevel) {
                next.push_back(entry->Building->PlatformObject());
            } else {
                AddExpandEvent(entry->Building->PlatformObject(), entry->ExpandLevel);
            }
        }
    }
    return next;
}

void WorldData::AddExpandEvent(engine::Handle<engine::GameObject> target, int expandLevel)
{
    State& s = g_state.get();
    // Checked at once because ExpandWorld looks at the queue only when the counter rises; an
    // object already due would otherwise stay hidden until the next expansion.
    if (s.worldExpandLevel >= expandLevel) {
        Show(target);
        return;
    }
    s.expandEvent.push_back(PendingExpand{std::move(target), expandLevel});
}

}  // namespace Zuzeze::StaticData
