#pragma once
// One buyable spot of a stage: the purchase place, the building it unlocks
// and the saved record of the pair. The world manager loads the record (a
// missing one is made and saved at once), sets prices, statuses and level
// gates from the unlock sequence and reacts to completed purchases; the
// platform wires the purchase handlers, shows its place and building by the
// record's status and the user-level gate, builds or restores its building,
// keeps the amount paid, and passes per-platform values on to its building.
// The kinds of platform override its virtual operations. A negative id keeps
// the platform out of the stage's table.
//
// A place's purchase runs, in this order: the stage's widening (added by the
// world manager for an expanding platform), InitBuilding, PurchaseComplete,
// AnalyticsSendPurchaseEvent, the kind's handlers, then the guide's close.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/save/BuildingDataBase.h"
#include "data/save/PlatformDataBase.h"
#include "data/save/PurchaseStatus.h"
#include "data/sheets/ECharacterType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/util/BehaviourBase.h"
#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Data {
class SaveData_World;
class SimpleSaveData_Building;
}  // namespace Zuzeze::Data

namespace Zuzeze::Purchase {
class PurchasePlaceBase;
}

namespace Zuzeze::Progress {
class PrograssSubscriber;
}

namespace Zuzeze::Building {

class BuildingPlatform : public Kavendro::Util::BehaviourBase {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using Record = Zuzeze::Data::Building::BuildingDataBase;
    using STATUS = Zuzeze::Data::PurchaseStatus::STATUS;
    template <class T>
    using EventPlatformHandler = engine::compat::Event<T>;

    enum class BuildingType : std::int32_t { Facility = 1, Jailer = 2, Stage = 3 };

    /// The platform ids whose level lock registers whatever the level.
    static constexpr std::int32_t ALWAYS_REGIST_IDS[] = {2000000, 3000000, 4000000};
    /// A gate this many levels above the user hides the lock's sign.
    static constexpr int HIDDEN_LOCK_DISTANCE = 6;
    /// The cells whose beds stand under the cell: their sleepers turn about.
    static constexpr std::int32_t UNDER_ROOM_IDS[] = {1000304, 1000305, 1000309, 1000310};

    BuildingPlatform() = default;
    BuildingPlatform(const BuildingPlatform& other);
    BuildingPlatform& operator=(const BuildingPlatform&) = delete;

    // --- virtual operations ------------------------------------------------------------
    virtual void OnInit() {}
    virtual void _OnLoadBuildingData(Record& /*data*/) {}
    virtual void _OnLoadBuildingData() {}
    virtual void _OnLoadBuildingData(Zuzeze::Data::Building::PlatformDataBase& /*data*/) {}
    virtual void OnLoadBuildingData(Zuzeze::Data::SaveData_World* onwer);
    virtual void OnLoadBuildingData(Zuzeze::Data::SaveData_World* onwer, Zuzeze::Data::SimpleSaveData_Building* saveData);
    virtual void OnLoadBuildingData(Record* saveData);
    virtual void SetCurrencyRoomMoney(int value);
    [[nodiscard]] virtual Kavendro::Statics::ECharacterType GetCharacterType() const
    {
        return Kavendro::Statics::ECharacterType::Jailer;
    }
    virtual void OnInitBuilding() {}
    virtual void InitHole(const engine::Handle<BuildingBase>& /*building*/) {}
    virtual void TrackingObjectCameraTracking() {}
    [[nodiscard]] virtual Transform GetTrackingObject() const { return {}; }
    virtual void NextObjectCameraTracking();
    virtual void NextObjectCameraTracking(const Transform& target);
    [[nodiscard]] virtual int GetToiletPaper() const { return 0; }
    virtual void SetToiletPaper(int /*count*/) {}
    virtual void SetMaxToiletPaper(int /*count*/) {}
    virtual void SetRefillToiletPaper(int /*count*/) {}
    [[nodiscard]] virtual int GetToiletPoopCount() const { return 0; }
    virtual void SetToiletPoop(int /*count*/) {}

    // --- queries ------------------------------------------------------------------------------
    [[nodiscard]] std::int32_t ID() const { return _id; }
    [[nodiscard]] std::int32_t Id() const { return _id; }
    [[nodiscard]] std::int32_t GetID() const { return _id; }
    [[nodiscard]] Record* BuildingData() const { return _buildingData; }
    [[nodiscard]] bool IsPurchase() const;
    [[nodiscard]] STATUS GetPlatformStatus() const;
    [[nodiscard]] int GetPlatformLevel() const;
    [[nodiscard]] int GetPlatformIndexOfLevel() const;
    [[nodiscard]] int GetBuildingDataMoney() const;
    [[nodiscard]] bool GetIsExpandBuilding() const { return _isExpandBuilding; }
    [[nodiscard]] bool IsJailerType() const { return _buildingType == BuildingType::Jailer; }
    [[nodiscard]] BuildingType GetBuildingType() const { return _buildingType; }
    [[nodiscard]] Zuzeze::Purchase::PurchasePlaceBase* PurchasePlace() const;
    [[nodiscard]] Zuzeze::Purchase::PurchasePlaceBase* GetPurchasePlace() const { return PurchasePlace(); }
    [[nodiscard]] engine::Handle<BuildingBase> Building() const { return _building; }
    /// The building's object; none when the platform has no building.
    [[nodiscard]] Transform TR_Building() const;
    [[nodiscard]] Transform TR_PurchasePlace() const;
    [[nodiscard]] Transform TR_PurchaseTracking() const { return _purchaseTrakcing; }
    [[nodiscard]] Zuzeze::Progress::PrograssSubscriber* Subscriber() const;

    // --- the stage build --------------------------------------------------------------------------
    void LoadBuildingData(Zuzeze::Data::SaveData_World* onwer) { OnLoadBuildingData(onwer); }
    void LoadBuildingData(Zuzeze::Data::SaveData_World* onwer, Zuzeze::Data::SimpleSaveData_Building* saveData)
    {
        OnLoadBuildingData(onwer, saveData);
    }
    void LoadBuildingData(Record* saveData) { OnLoadBuildingData(saveData); }
    /// The place's price, with the recorded amount paid.
    void SetPurchaseCost(int cost);
    void SetPurchaseCost(int maxCost, int curCost);
    /// The next level for sale: the price, the recorded amount paid, level + 1
    /// with the upgrade look, and the place shown.
    void SetNewPurchase(int newCost);
    void SetSubscriberLevel(int level, bool isTracking);
    void SetPrisonerDropMoney(int value);
    void SetBuildingOnboarding(const Transform& target, bool isOnboard, const std::string& onboardText);
    /// Floor marks, purchase wiring, hidden building and place, the building's
    /// id, the status applied, then the kind's set-up.
    void Init_();

    // --- later ------------------------------------------------------------------------------------
    void SetNewPurchaseStatus(STATUS status);
    /// Shows place and building by the status, saves every record, then runs
    /// the level gate.
    void ApplyStatus();
    void AddNextOpenObjects(const std::vector<Transform>& objects);
    void NextOpenObjectActive();
    /// A room variant from the stage root takes the old building's place:
    /// restored at once, the sleepers of the first beds moved to the same
    /// beds of the new room, those beyond its beds kept in the cell without a
    /// bed; the old building is destroyed at once.
    void SetNewBuilding(const engine::Handle<BuildingBase>& building);
    /// The purchase mark and save, then the purchase-completed event.
    void PurchaseComplete();
    void PurchasePlaceRegistOnboard(bool isTarcking);
    void SetPaymentCost(int value);
    /// The record from now on; one the platform does not own stays its owner's.
    void SetBuildingData(Record* data);
    void SetNextTargetBuilding(const Transform& target);
    void SetBuildingNextOrderObjects(const std::vector<Transform>& objects);

    // --- purchase handlers ----------------------------------------------------------------------------
    void InitBuilding();
    void AnalyticsSendPurchaseEvent();

    // --- events ------------------------------------------------------------------------------------------
    [[nodiscard]] EventPlatformHandler<Record&>& EventPurchaseCompleted() { return _eventPurchaseCompleted; }
    [[nodiscard]] EventPlatformHandler<Record&>& EventSetBuildingNextOrderObjects()
    {
        return _eventSetBuildingNextOrderObjects;
    }
    [[nodiscard]] EventPlatformHandler<Record&>& EventInitBuilding() { return _eventInitBuilding; }
    [[nodiscard]] EventPlatformHandler<Transform>& EventNextObjectCameraTracking()
    {
        return _eventNextObjectCameraTracking;
    }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template -------------------------------------------------------------------------------
    std::int32_t _id = -1;
    BuildingType _buildingType = BuildingType::Stage;
    engine::Handle<Zuzeze::Purchase::PurchasePlaceBase> _purchasePlace;
    engine::Handle<BuildingBase> _building;
    engine::Handle<Zuzeze::Progress::PrograssSubscriber> _subscriber;
    Transform _purchaseTrakcing;
    bool _isExpandBuilding = false;
    engine::Handle<engine::SpriteRenderer> _platformFootHole;
    Transform _platformCirFootHole;

private:
    void SetPurchasePlace();
    void LoadBuilding();
    /// The user-level gate of the place.
    void RunSubscriber();
    void HideLockSign();
    void HandFootHoles(BuildingBase& building) const;
    void MoveSleepers(BuildingBase& oldBuilding, BuildingBase& newBuilding);

    Record* _buildingData = nullptr;
    /// The record made here when none was given.
    std::unique_ptr<Record> _ownedData;
    EventPlatformHandler<Record&> _eventPurchaseCompleted;
    EventPlatformHandler<Record&> _eventSetBuildingNextOrderObjects;
    EventPlatformHandler<Record&> _eventInitBuilding;
    EventPlatformHandler<Transform> _eventNextObjectCameraTracking;
};

}  // namespace Zuzeze::Building
