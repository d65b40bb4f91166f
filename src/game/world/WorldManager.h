#pragma once
// The current stage: it creates the stage root from the stage's template,
// builds the stage's unlock sequence, restores every purchase platform from
// the save records and the sheets, saves the stage's world records, completes
// purchases (the level bought, the next price, the places that open next, a
// camera tour, the free offers) and releases the stage on a switch, raising
// the next-stage event. It lives for the whole run; a release empties it and
// the next build fills it again. State belongs to the current runtime.
//
// The platform passes run in the order of the stage root's platform array
// (the table keeps insertion order), the restore in descending platform id.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/save/BuildingDataBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "engine/compat/OrderedMap.h"
#include "game/world/common/ELocation.h"
#include "game/world/opening/OpeningFlowHelper.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/sequence/IUnlockSequence.h"

namespace Zuzeze::Data {
class SaveData_World;
class SaveData_WorldInners;
}  // namespace Zuzeze::Data

namespace Zuzeze::Common {
class GameInitializer;
class FollowZone;
}  // namespace Zuzeze::Common

namespace Zuzeze {

class World;

class WorldManager {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using Record = Zuzeze::Data::Building::BuildingDataBase;

    /// Inner-record key of the warden's follower train.
    static constexpr std::int32_t PlayerID = 999999;
    /// The platform whose completion gets the long camera tour.
    static constexpr std::int32_t OpeningFlowObjectID = 1000101;
    static constexpr const char* DARK_SUFFIX = "_Dark";
    /// Seconds the long tour waits at each of its first two stops.
    static constexpr float OPENING_TOUR_WAIT = 3.0f;

    using WorldEventHandler = std::function<void(int stage)>;
    using PlatformTable = engine::compat::OrderedMap<std::int32_t, engine::Handle<Zuzeze::Building::BuildingPlatform>>;

    /// The free offers and the groups whose completion shows their popup.
    struct FreeOffer {
        bool isOn = false;
        std::int32_t triggerGroupId = 0;
    };

    /// The single manager of the runtime, made on first use.
    [[nodiscard]] static WorldManager& Instance();
    WorldManager();

    // --- build and save ---------------------------------------------------------------------
    /// Builds the stage, subscribes the initialiser's NewLoadStage to the
    /// next-stage event (once per initialiser, whatever the number of
    /// builds), then builds or updates the walkable surface. A missing
    /// template is logged and leaves no stage.
    void InitWorld(Zuzeze::Common::GameInitializer& initializer, const Zuzeze::Common::OpeningFlowHelper& helper);
    /// The sequence index, the inner records of the platforms and the
    /// warden's train, the VIP prisoners, then every registered record.
    /// While no stage is built (after a release) neither the inner records
    /// nor the VIP file are written.
    void SaveAll();
    /// Saves, destroys the stage at once, returns every pooled object, stops
    /// every stage-wide routine and raises the next-stage event.
    void ReleaseWorld(int stage);
    void Release();
    /// Both only rebuild or update the walkable surface, when a stage exists.
    void UpdateNavMesh();
    void InitBuilding(Record& record);

    // --- purchase completion ----------------------------------------------------------------------
    /// The handler of every platform's purchase-completed event.
    void PurchaseComplete(Record& record);
    /// The upgrade popup's choice; an index below 0 is a cancel.
    void SelectIndexOfLevel(std::int32_t objectId, std::int32_t level, std::int32_t indexOfLevel);
    /// Whether the object has a group at the level after the record's.
    [[nodiscard]] bool CheckVailedNextPlatform(const Record& record) const;
    [[nodiscard]] bool CheckVailedNextPlatform(std::int32_t objectId, std::int32_t currentLevel) const;
    void RegistPurchaseCompleteCallback(std::function<void()> callback);
    /// The handler of the stage's expansion event.
    void OpenPlatformWithExpandLevel();

    // --- queries ---------------------------------------------------------------------------------
    /// The anchor of a location on the current stage; none without a stage.
    /// A location without a table entry throws (see WorldLocationInfo).
    [[nodiscard]] Transform GetWorldLocation(Zuzeze::Common::ELocation location) const;
    /// On stage 1: whether the group's object is built at the group's level.
    /// Every other stage answers true.
    [[nodiscard]] bool IsOpenedRoom(std::int32_t groupId) const;
    /// The highest unlock cost among unbought shown platforms open at the
    /// user level; 0 when none.
    [[nodiscard]] int FindExpensivePlatformCost() const;
    /// The highest unlock cost among the platforms that open at the next
    /// user level; 0 when none.
    [[nodiscard]] int FindExpensiveNextPlatformCost() const;
    [[nodiscard]] Transform GetOnboardPlatformID(std::int32_t platformId) const;
    [[nodiscard]] Transform GetBuildingTransform(std::int32_t platformId) const;
    [[nodiscard]] Zuzeze::Building::BuildingPlatform* GetPlatform(std::int32_t platformId) const;
    [[nodiscard]] int GetCurrentExpandedLevel() const;
    [[nodiscard]] engine::Handle<Zuzeze::Common::FollowZone> FollowZone() const;
    [[nodiscard]] bool IsMaximumCounter() const;
    void SeatIconActivate(bool active) const;
    void SetEventRoom(std::int32_t roomPlatformId, bool isEventRoom, int holeIndex) const;
    void SetEventBubbleCanvas(std::int32_t roomPlatformId, const std::function<void()>& callback) const;
    void OnGuardJailer(bool on) const;
    void OnCleanerJailer(bool on) const;
    /// Starts the stage's toilet-paper maker when the stage has one and it
    /// has not started.
    void SetActiveToiletPaperMaker() const;
    [[nodiscard]] Transform GetGuardTargetPos(bool isStart) const;
    [[nodiscard]] Transform GetRandomRoom() const;
    void SpawnVipPrisoner() const;

    [[nodiscard]] engine::compat::Event<int>& EventNextStage() { return _eventNextStage; }
    [[nodiscard]] World* CurrentWorld() const;
    [[nodiscard]] const PlatformTable& PlatformHash() const { return _dic_Platforms; }
    /// The stage world, or none before a build.
    [[nodiscard]] engine::Handle<World> GetWorld() const { return _world; }
    [[nodiscard]] IUnlockSequence* UnlockSequencer() const { return _unlockSequencer.get(); }
    [[nodiscard]] Zuzeze::Data::SaveData_World* Owner() const { return _owner; }
    [[nodiscard]] bool IsBaked() const { return _isBaked; }
    [[nodiscard]] bool UseFirstStageVariantAB() const { return _useFirstStageVariantAB; }
    [[nodiscard]] const std::set<std::int32_t>& WorldExpandWithGroupIds() const { return _worldExpandWithGroupIds; }
    [[nodiscard]] const FreeOffer& FreeVehicle() const { return _freeRvVehicle; }
    /// The template path of the current stage, "" when the stage has no row.
    [[nodiscard]] std::string StagePath() const;

private:
    void Initialize(const Zuzeze::Common::OpeningFlowHelper& helper);
    void ReadFreeOffers();
    void InitPlatformHash_Origin();
    void LoadStaticsSheetData();
    void InitPurchasePlaceObject();
    void RestorePlatforms();
    void SetWorldInnersData();

    bool SelectPlatformIndexOfNextLevel(Record& record);
    void LoadUnlockCostFromStaticsSheetData(Record& record);
    void SetBuildingNextOrderObjects(Record& record);
    /// Opens a group on a shown platform for its next level.
    void OpenNextLevel(Zuzeze::Building::BuildingPlatform& platform, std::int32_t groupId, const IUnlockInfo& info);
    bool CheckPlatformExpandLevel(std::int32_t groupId, int expandLevel);
    void NextObjectCameraTracking(std::int32_t platformId, std::int32_t level);
    void ChangeCameraTarget(std::int32_t platformId);
    void ShowFreeOffers(const Record& record) const;
    void CheckWorldMap() const;

    engine::compat::Event<int> _eventNextStage;
    engine::Handle<Zuzeze::Common::GameInitializer> _nextStageOwner;
    engine::compat::EventToken _nextStageToken;
    std::unique_ptr<IUnlockSequence> _unlockSequencer;
    Zuzeze::Data::SaveData_World* _owner = nullptr;
    Zuzeze::Data::SaveData_WorldInners* _inners = nullptr;
    engine::Handle<World> _world;
    PlatformTable _dic_Platforms;
    bool _isBaked = false;
    bool _useFirstStageVariantAB = false;
    FreeOffer _freeRvVehicle;
    FreeOffer _freeRvCapacity;
    FreeOffer _freeRvWorkerSpeed;
    FreeOffer _freePrisonEventGuard;
    FreeOffer _freePrisonCleaner;
    std::set<std::int32_t> _worldExpandWithGroupIds;
    std::vector<std::function<void()>> _completedInvoker;
};

}  // namespace Zuzeze
