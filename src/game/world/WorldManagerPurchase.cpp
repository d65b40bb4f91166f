// The purchase completion of the world manager: the level settled (through
// the upgrade popup for objects with several variants), the next price and
// drop money, the experience of the purchase, the groups that open next,
// the camera tour, the free offers, the world-map check and the save.
//
// The level gate a purchase leaves is the next group's unlock level, the
// value the world build and the opening of groups give too.

#include <algorithm>
#include <string>
#include <vector>

#include "app/LogClassPrinter.h"
#include "data/save/SaveData_World.h"
#include "data/save/SimpleSaveData_Building.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/UpgradeData.h"
#include "engine/compat/Format.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/progression/BuildingUpgradeManager.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/common/ELocation.h"
#include "game/world/platform/PlatformKinds.h"

namespace Zuzeze {

namespace {

using Kavendro::Statics::UpgradeData;
using Zuzeze::Building::BuildingPlatform;
using STATUS = Zuzeze::Data::PurchaseStatus::STATUS;

// The printer is built on the first call and shared by the whole file, so it needs no start-up
// order between static objects.
const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("WorldManager", "#3fa0e0");
    return printer;
}

}  // namespace

bool WorldManager::CheckVailedNextPlatform(const Record& record) const
{
    return CheckVailedNextPlatform(record.ID(), record.Level());
}

// The level passed in is the one already reached, and the test is for the one after it: a record
// at level 1 asks whether a group exists for level 2. The sequencer decides while it exists;
// without one the sheet answers, where a group id of -1 means there is none.
bool WorldManager::CheckVailedNextPlatform(std::int32_t objectId, std::int32_t currentLevel) const
{
    if (_unlockSequencer != nullptr) {
        return _unlockSequencer->CheckVailedNextPlatform(objectId, currentLevel + 1);
    }
    return UpgradeData::GetGroupID(objectId, currentLevel + 1) != -1;
}

void WorldManager::RegistPurchaseCompleteCallback(std::function<void()> callback)
{
    // An empty function is dropped here because calling one later would throw in the middle of a
    // purchase.
    if (callback) {
        _completedInvoker.push_back(std::move(callback));
    }
}

// --- completion ---------------------------------------------------------------------------------

void WorldManager::PurchaseComplete(Record& record)
{
    Printer().Warning("PurchaseComplete", engine::compat::format("completedBuildingDataBase : {0}", record.ID()));
    if (_unlockSequencer == nullptr) {
        return;
    }
    // An object with fewer than two groups has no variant to choose, so it goes straight to level
    // 1, index 1. Others go through the selection, and a false result ends this pass: either no
    // next level exists or the popup is now open and SelectIndexOfLevel will carry on from the
    // player's choice.
    if (UpgradeData::GetGroupIDCount(record.ID()) < 2) {
        record.SetLevel(1);
        record.SetIndexOfLevel(1);
    } else if (!SelectPlatformIndexOfNextLevel(record)) {
        return;
    }
    // The level and index must be settled before this point, since the steps below look up rows,
    // groups and offers by them. Prices come before the next groups because this call puts the
    // platform into OpenedPlatform, the status a shown platform needs before its next level can
    // open.
    LoadUnlockCostFromStaticsSheetData(record);
    SetBuildingNextOrderObjects(record);
    NextObjectCameraTracking(record.ID(), record.Level());
    UpdateNavMesh();
    ShowFreeOffers(record);
    if (Zuzeze::Data::UserData::Stage() == 1) {
        CheckWorldMap();
    }
    // A callback may register another; the ones present now run.
    const std::vector<std::function<void()>> callbacks = _completedInvoker;
    // Running a callback does not take it off the list, so it is not a one-time hook as far as
    // this loop goes. Iterating the copy also keeps the loop valid if the member vector grows and
    // reallocates.
    for (const auto& callback : callbacks) {
        callback();
    }
    // The save comes last so that it follows the changes made by the steps and callbacks above.
    SaveAll();
}

// Returns true only for a first purchase, which is settled here without a popup. False covers both
// a missing next level and a choice still pending, so the caller must not treat it as a failure
// alone.
bool WorldManager::SelectPlatformIndexOfNextLevel(Record& record)
{
    if (!CheckVailedNextPlatform(record)) {
        Printer().Warning("SelectPlatformIndexOfNextLevel",
                          engine::compat::format(
                              "SelectPlatformIndexOfNextLevel is fail, target platform id : {0}, target level : {1}",
                              record.ID(), record.Level() + 1));
        return false;
    }
    // A record at level 0 and index 0 has never been bought, so it becomes level 1, index 1. A
    // record at level 1 falls through and the popup is asked for level 2; picking index 2 there
    // ends in SelectIndexOfLevel(id, 2, 2).
    if (record.Level() == 0 && record.IndexOfLevel() == 0) {
        record.SetLevel(1);
        record.SetIndexOfLevel(1);
        return true;
    }
    // The record is left unchanged until the popup answers. The callback holds a plain pointer to
    // this manager, which relies on the manager outliving the popup.
    Zuzeze::UI::Upgrade::BuildingUpgradeManager::Show(
        record.ID(), record.Level() + 1,
        [this](std::int32_t objectId, std::int32_t level, std::int32_t index) { SelectIndexOfLevel(objectId, level, index); });
    return false;
}

// Second half of an upgrade, entered from the popup's callback. It fetches the record again by id
// instead of keeping a reference while the popup is open.
void WorldManager::SelectIndexOfLevel(std::int32_t objectId, std::int32_t level, std::int32_t indexOfLevel)
{
    BuildingPlatform* platform = GetPlatform(objectId);
    // A cancel leaves level, index and price alone and only applies the platform's present status
    // again. It returns before the analytics call, so a cancelled popup is not reported as a
    // completed upgrade.
    if (indexOfLevel < 0) {
        if (platform != nullptr) {
            platform->ApplyStatus();
        }
        return;
    }
    Zuzeze::Analytics::AnalyticsHelper::SendBuildingUpgradeCompleted(UpgradeData::GetGroupID(objectId, level),
                                                                     indexOfLevel);
    Record* record = _owner != nullptr && _owner->Building() != nullptr
                         ? _owner->Building()->GetData(objectId, Zuzeze::Data::Building::EBuildingType::Default)
                         : nullptr;
    if (record == nullptr) {
        Printer().Error("SelectIndexOfLevel", engine::compat::format("no building record of {0}", objectId));
        return;
    }
    record->SetLevel(level);
    record->SetIndexOfLevel(indexOfLevel);
    // Level 1 skips the appearance change; from level 2 on, the chosen variant decides how the
    // platform looks.
    if (level > 1 && _world) {
        _world->SetPlatformAppearance(objectId, level, indexOfLevel);
    }
    LoadUnlockCostFromStaticsSheetData(*record);
    SetBuildingNextOrderObjects(*record);
    NextObjectCameraTracking(objectId, level);
    ChangeCameraTarget(objectId);
    CheckWorldMap();
    SaveAll();
}

void WorldManager::CheckWorldMap() const
{
    if (!_world) {
        return;
    }
    // The gate is optional: a stage without a next-world platform simply shows no popup.
    if (const auto gate = _world->NextWorldPlatform()) {
        gate->WorldMapOpenPopup(Zuzeze::Data::UserStageData::Level());
    }
}

// Applies the sheet values of the level just settled, so the record must already hold its new
// level and index. Call it once per purchase: each run that finds a row adds that row's experience
// again.
void WorldManager::LoadUnlockCostFromStaticsSheetData(Record& record)
{
    BuildingPlatform* platform = GetPlatform(record.ID());
    if (platform == nullptr || _unlockSequencer == nullptr) {
        Printer().Warning("LoadUnlockCostFromStaticsSheetData",
                          engine::compat::format("no platform with id {0}", record.ID()));
        return;
    }
    const std::int32_t id = record.ID();
    const std::int32_t level = record.Level();
    if (const IUnlockInfo* info = _unlockSequencer->GetUnlockInfo(id, level)) {
        platform->SetPurchaseCost(info->UnlockCost(), 0);
    }
    // The row is keyed by variant as well as level, so two choices at the same level can give
    // different drop money, toilet paper amounts and experience.
    if (const UpgradeData* row = UpgradeData::GetData(id, level, record.IndexOfLevel())) {
        Printer().Log("LoadUnlockCostFromStaticsSheetData",
                      engine::compat::format("{0},{1},{2},{3}", id, level, row->open_reward_star, row->prisoner_drop_money));
        platform->SetPrisonerDropMoney(row->prisoner_drop_money);
        platform->SetMaxToiletPaper(row->tpaper_start_amount);
        platform->SetRefillToiletPaper(row->tpaper_charge_amount);
        Zuzeze::Progress::PlayablePrograssController::AddEXP(row->open_reward_star);
    }
    // The gate belongs to the level after the one bought: after buying level 2, the platform waits
    // for the unlock level of level 3. At the top level there is no next group and the gate stays
    // as it was.
    if (CheckVailedNextPlatform(id, level)) {
        if (const IUnlockInfo* next = _unlockSequencer->GetUnlockInfo(id, level + 1)) {
            const OnboardInfo onboard = _unlockSequencer->GetOnboardInfo(id, level);
            platform->SetSubscriberLevel(next->Unlock_Level(), onboard.IsUnlockTracking);
        }
    }
    // The platform counts as bought with nothing further on sale; OpenNextLevel later raises it to
    // OpenedBoth if its next group opens.
    platform->SetNewPurchaseStatus(STATUS::OpenedPlatform);
    platform->ApplyStatus();
}

// Keeps the building in use while putting its next level on sale. Both callers first check that
// the platform is in OpenedPlatform, so an offer already open is not set up twice. Status, price
// and gate are all set before ApplyStatus is called.
void WorldManager::OpenNextLevel(BuildingPlatform& platform, std::int32_t groupId, const IUnlockInfo& info)
{
    const std::int32_t objectId = platform.ID();
    const OnboardInfo onboard = _unlockSequencer->GetOnboardInfo(objectId, platform.GetPlatformLevel() + 1);
    platform.SetNewPurchaseStatus(STATUS::OpenedBoth);
    platform.SetNewPurchase(info.UnlockCost());
    platform.SetSubscriberLevel(info.Unlock_Level(), onboard.IsUnlockTracking);
    platform.ApplyStatus();
    Printer().Log("OpenNextLevel", engine::compat::format("{0}, {1}", groupId, objectId));
}

// Marks the bought group complete in the sequencer, then opens what that makes visible. A shown
// platform gets its next level offered, while a hidden one is put up for its first purchase.
void WorldManager::SetBuildingNextOrderObjects(Record& record)
{
    const std::vector<std::int32_t> visible =
        _unlockSequencer->Complete(UpgradeData::GetGroupID(record.ID(), record.Level()));
    const std::vector<std::int32_t> completed = _unlockSequencer->CompleteSequenceIds();
    std::vector<Transform> gathered;
    for (const std::int32_t group : visible) {
        // A group that is complete already has been opened before: the ones
        // after it still open.
        if (std::find(completed.begin(), completed.end(), group) != completed.end()) {
            continue;
        }
        const std::int32_t objectId = UpgradeData::GetObjectID(group);
        if (objectId < 0) {
            continue;
        }
        BuildingPlatform* platform = GetPlatform(objectId);
        const IUnlockInfo* info = _unlockSequencer->GetUnlockInfoByGroupID(group);
        if (platform == nullptr || info == nullptr) {
            Printer().Warning("SetBuildingNextOrderObjects",
                              engine::compat::format("group {0}: no platform of object {1}", group, objectId));
            continue;
        }
        if (platform->game_object().active_self()) {
            // The expansion check must stay first, because it also queues the group when the
            // prison is too small. Placed after the other tests, it could be skipped and the group
            // would not be remembered for the next expansion.
            if (CheckPlatformExpandLevel(group, info->Expand_Level()) &&
                platform->GetPlatformStatus() == STATUS::OpenedPlatform &&
                CheckVailedNextPlatform(objectId, platform->GetPlatformLevel())) {
                OpenNextLevel(*platform, group, *info);
            }
        } else if (CheckPlatformExpandLevel(group, info->Expand_Level())) {
            platform->SetNewPurchaseStatus(STATUS::OpenedPurchase);
            platform->ApplyStatus();
            // Only platforms that were hidden are gathered. If one visible group upgrades a shown
            // platform and another reveals a hidden one, just the second is handed to the bought
            // platform to be activated.
            gathered.push_back(platform->game_object_handle());
        }
    }
    if (!gathered.empty()) {
        if (BuildingPlatform* bought = GetPlatform(record.ID())) {
            bought->AddNextOpenObjects(gathered);
            bought->NextOpenObjectActive();
        }
    }
}

// More than a query: a group that fails is stored for OpenPlatformWithExpandLevel. With the prison
// at expansion level 2, a group needing 3 is queued and refused, while one needing 2 passes. The
// set keeps a group once however often it fails.
bool WorldManager::CheckPlatformExpandLevel(std::int32_t groupId, int expandLevel)
{
    if (GetCurrentExpandedLevel() >= expandLevel) {
        return true;
    }
    _worldExpandWithGroupIds.insert(groupId);
    return false;
}

void WorldManager::OpenPlatformWithExpandLevel()
{
    if (_unlockSequencer == nullptr) {
        return;
    }
    std::vector<std::int32_t> done;
    // Works on a copy, and finished groups are erased after the loop, so the set can change during
    // the pass without breaking the iteration.
    const std::vector<std::int32_t> pending(_worldExpandWithGroupIds.begin(), _worldExpandWithGroupIds.end());
    for (const std::int32_t group : pending) {
        const IUnlockInfo* info = _unlockSequencer->GetUnlockInfoByGroupID(group);
        BuildingPlatform* platform = GetPlatform(UpgradeData::GetObjectID(group));
        // A group with no unlock info or no platform on this stage can never open here, so it is
        // dropped instead of being retried at every expansion.
        if (info == nullptr || platform == nullptr) {
            done.push_back(group);
            continue;
        }
        // Hidden or shown, a group opens only once the prison is as large as it needs.
        if (GetCurrentExpandedLevel() < info->Expand_Level()) {
            continue;
        }
        if (!platform->game_object().active_self()) {
            platform->SetNewPurchaseStatus(STATUS::OpenedPurchase);
            platform->ApplyStatus();
            // A shown platform in a status other than OpenedPlatform matches neither branch; its
            // group stays queued and is tried again at the next expansion.
            done.push_back(group);
        } else if (platform->GetPlatformStatus() == STATUS::OpenedPlatform) {
            OpenNextLevel(*platform, group, *info);
            done.push_back(group);
        }
    }
    for (const std::int32_t group : done) {
        _worldExpandWithGroupIds.erase(group);
    }
}

// --- tours and offers ------------------------------------------------------------------------------------

void WorldManager::NextObjectCameraTracking(std::int32_t platformId, std::int32_t level)
{
    if (_unlockSequencer == nullptr) {
        return;
    }
    const OnboardInfo onboard = _unlockSequencer->GetOnboardInfo(platformId, level);
    // The onboarding entry names a group, not a platform, so the sheet turns it into an object id
    // before the lookup.
    const Transform target = GetOnboardPlatformID(UpgradeData::GetObjectID(onboard.NextTargetID));
    const BuildingPlatform* platform = GetPlatform(platformId);
    const Transform tracking = platform != nullptr ? platform->GetTrackingObject() : Transform{};
    if (!_world) {
        return;
    }
    // This platform takes the three-stop tour by way of the player's start position, and takes it
    // even when the tracking object or target is empty. For the others, the tour is skipped when
    // both ends are empty.
    if (platformId == OpeningFlowObjectID) {
        _world->NextObjectCameraTracking(tracking, GetWorldLocation(Zuzeze::Common::ELocation::PlayerStartPos), target,
                                         OPENING_TOUR_WAIT);
        return;
    }
    if (!tracking && !target) {
        return;
    }
    _world->NextObjectCameraTracking(tracking, target, 0.0f);
}

void WorldManager::ChangeCameraTarget(std::int32_t platformId)
{
    // The callback hands the camera back to the player once the move to the building is done.
    Zuzeze::CameraController::ChangeTarget(GetBuildingTransform(platformId), 0.0f, 0.0f,
                                           [] { Zuzeze::CameraController::SetTargetPlayer(); }, false);
}

void WorldManager::ShowFreeOffers(const Record& record) const
{
    using Zuzeze::RV::EPlatformType;
    // Offers are matched on the group of the level now on the record, so this must run after the
    // level is settled. The loop does not stop at a match: two offers sharing a trigger group both
    // show their popups.
    const std::int32_t group = UpgradeData::GetGroupID(record.ID(), record.Level());
    const std::pair<const FreeOffer*, EPlatformType> offers[] = {
        {&_freeRvVehicle, EPlatformType::FreeVehicle},
        {&_freeRvCapacity, EPlatformType::FreeCapacity},
        {&_freeRvWorkerSpeed, EPlatformType::FreeWorkerSpeed},
        {&_freePrisonEventGuard, EPlatformType::FreePrisonerEventGuard},
        {&_freePrisonCleaner, EPlatformType::FreePrisonCleaner},
    };
    for (const auto& [offer, type] : offers) {
        if (offer->isOn && offer->triggerGroupId == group) {
            Zuzeze::RV::RVPlatformManager::ShowPopup(type);
        }
    }
}

}  // namespace Zuzeze
