/*
 * Ties a saved record, a building and its purchase place together and switches the two objects on
 * or off by the record's status. The record has to be loaded first, since Init_ wires the purchase
 * place, hides both objects and lets ApplyStatus show what the status allows. RunSubscriber
 * follows and may hide the place again, depending on the player's level. A purchase comes back
 * through the handlers added in SetPurchasePlace, which bring up the building, update and save the
 * record and report the sale. SetNewBuilding later swaps in another building, moving the prisoners
 * before the old one is destroyed.
 */
#include "game/world/platform/BuildingPlatform.h"

#include <algorithm>
#include <string>

#include "app/BuildSetting.h"
#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/save/SaveDataManager.h"
#include "data/save/SaveData_World.h"
#include "data/save/SimpleSaveData_Building.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/UnlockSeqData.h"
#include "data/sheets/UpgradeData.h"
#include "data/sheets/WorldData.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "game/ads/ShopManager.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/facilities/Room.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/progression/PrograssSubscriber.h"
#include "game/world/ECurrnecyType.h"
#include "game/world/WorldManager.h"
#include "game/world/purchase/PurchasePlaceBase.h"

namespace Zuzeze::Building {

namespace {

using Kavendro::BuildTools::BuildSetting;
using Kavendro::Statics::UpgradeData;
using Zuzeze::Data::Building::EBuildingType;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("BuildingPlatform", "#b0a0ff");
    return printer;
}

const char* StatusName(BuildingPlatform::STATUS status)
{
    switch (status) {
    case BuildingPlatform::STATUS::None: return "None";
    case BuildingPlatform::STATUS::NotOpen: return "NotOpen";
    case BuildingPlatform::STATUS::OpenedPlatform: return "OpenedPlatform";
    case BuildingPlatform::STATUS::OpenedPurchase: return "OpenedPurchase";
    case BuildingPlatform::STATUS::OpenedBoth: return "OpenedBoth";
    case BuildingPlatform::STATUS::Done: return "Done";
    case BuildingPlatform::STATUS::Max: return "Max";
    }
    return "";
}

/// Developer builds only: the line naming a place put up for sale again.
template <bool IsDev>
void LogNewPurchase(const BuildingPlatform& platform, int newCost)
{
    // The constant is tested at compile time, so other builds do not format the text at all.
    if constexpr (IsDev) {
        Printer().Log("SetNewPurchase", engine::compat::format("SetNewPurchase id:{0}, purchased:{1}, status:{2}, cost:{3}",
                                                               platform.ID(), platform.IsPurchase() ? "True" : "False",
                                                               StatusName(platform.GetPlatformStatus()), newCost));
    }
}

}  // namespace

// Copies the id, the type and the references to other objects. The record, the owned record and
// the event listeners are left out, so a copy does not write into the source's record and needs
// its own OnLoadBuildingData call.
BuildingPlatform::BuildingPlatform(const BuildingPlatform& other)
    : Kavendro::Util::BehaviourBase(other),
      _id(other._id),
      _buildingType(other._buildingType),
      _purchasePlace(other._purchasePlace),
      _building(other._building),
      _subscriber(other._subscriber),
      _purchaseTrakcing(other._purchaseTrakcing),
      _isExpandBuilding(other._isExpandBuilding),
      _platformFootHole(other._platformFootHole),
      _platformCirFootHole(other._platformCirFootHole)
{
}

// --- queries ----------------------------------------------------------------------------------

bool BuildingPlatform::IsPurchase() const { return _buildingData != nullptr && _buildingData->PurchaseStatus().IsPurchased(); }

BuildingPlatform::STATUS BuildingPlatform::GetPlatformStatus() const
{
    // Without a record the status is None, for which ApplyStatus switches nothing on. The other
    // queries answer 0 or false in that case, so they can be asked before loading.
    return _buildingData != nullptr ? _buildingData->PurchaseStatus().Status() : STATUS::None;
}

int BuildingPlatform::GetPlatformLevel() const { return _buildingData != nullptr ? _buildingData->Level() : 0; }

int BuildingPlatform::GetPlatformIndexOfLevel() const
{
    return _buildingData != nullptr ? _buildingData->IndexOfLevel() : 0;
}

int BuildingPlatform::GetBuildingDataMoney() const { return _buildingData != nullptr ? _buildingData->Money() : 0; }

Zuzeze::Purchase::PurchasePlaceBase* BuildingPlatform::PurchasePlace() const { return _purchasePlace.get(); }

BuildingPlatform::Transform BuildingPlatform::TR_Building() const
{
    return _building ? _building->game_object_handle() : Transform{};
}

BuildingPlatform::Transform BuildingPlatform::TR_PurchasePlace() const
{
    return _purchasePlace ? _purchasePlace->game_object_handle() : Transform{};
}

Zuzeze::Progress::PrograssSubscriber* BuildingPlatform::Subscriber() const { return _subscriber.get(); }

// --- records ------------------------------------------------------------------------------------

void BuildingPlatform::OnLoadBuildingData(Zuzeze::Data::SaveData_World* onwer)
{
    OnLoadBuildingData(onwer, onwer != nullptr ? onwer->Building() : nullptr);
}

void BuildingPlatform::OnLoadBuildingData(Zuzeze::Data::SaveData_World* onwer,
                                          Zuzeze::Data::SimpleSaveData_Building* saveData)
{
    if (onwer == nullptr || saveData == nullptr) {
        // Nothing to keep it in: the platform holds a record of its own.
        Printer().Error("OnLoadBuildingData", engine::compat::format("no world record for platform {0}", _id));
        // The cast picks the overload that takes a record; a bare nullptr would fit more than one.
        OnLoadBuildingData(static_cast<Record*>(nullptr));
        return;
    }
    Record* record = saveData->GetData(_id, EBuildingType::Default);
    if (record == nullptr) {
        saveData->AddData(_id, std::make_unique<Record>(_id, EBuildingType::Default));
        // Ownership went to the save data with the move, so the pointer is fetched again.
        // _buildingData only points at a record that the save data owns.
        record = saveData->GetData(_id, EBuildingType::Default);
        onwer->Save();
    }
    // A record the platform made for itself earlier is dropped, as the one in the save data
    // replaces it.
    _ownedData.reset();
    _buildingData = record;
    _OnLoadBuildingData(*record);
}

void BuildingPlatform::OnLoadBuildingData(Record* saveData)
{
    if (saveData != nullptr) {
        _buildingData = saveData;
    } else {
        // The fallback record belongs to the platform and is in no world save. The rest of the
        // class can then work as usual, but what is written to it goes away with the platform.
        _ownedData = std::make_unique<Zuzeze::Data::Building::PlatformDataBase>(_id, EBuildingType::Default, 1);
        _buildingData = _ownedData.get();
    }
    _OnLoadBuildingData();
}

void BuildingPlatform::SetBuildingData(Record* data)
{
    if (data == nullptr) {
        return;
    }
    // Handing back the platform's own record must not free it, as _buildingData would then point
    // at deleted memory. Any other record makes the owned one unnecessary.
    if (data != _ownedData.get()) {
        _ownedData.reset();
    }
    _buildingData = data;
}

void BuildingPlatform::SetCurrencyRoomMoney(int /*value*/) {}

// --- prices and gates -----------------------------------------------------------------------------

void BuildingPlatform::SetPurchaseCost(int cost)
{
    if (_purchasePlace) {
        // The amount already paid comes from the record, so a half-paid place goes on where it
        // was: a cost of 100 with 30 paid is passed as 100 and 30. The other overload takes the
        // paid amount from its caller.
        _purchasePlace->BuildingCost(cost, _buildingData != nullptr ? _buildingData->PurchaseStatus().PaymentCost() : 0);
    }
}

void BuildingPlatform::SetPurchaseCost(int maxCost, int curCost)
{
    if (_purchasePlace) {
        _purchasePlace->BuildingCost(maxCost, curCost);
    }
}

// Offers the next level for sale. The place is given the level to be bought, not the current one,
// so a platform at level 2 passes 3. The counter text is refreshed last, when the new cost is
// already set.
void BuildingPlatform::SetNewPurchase(int newCost)
{
    LogNewPurchase<BuildSetting::IS_DEV()>(*this, newCost);
    if (!_purchasePlace) {
        return;
    }
    const int paid = _buildingData != nullptr ? _buildingData->PurchaseStatus().PaymentCost() : 0;
    _purchasePlace->BuildingCost(newCost, paid, GetPlatformLevel() + 1);
    _purchasePlace->SetActivePurchase(true);
    _purchasePlace->UpdateCounteText();
}

void BuildingPlatform::SetSubscriberLevel(int level, bool isTracking)
{
    if (!_subscriber) {
        return;
    }
    // The subscriber's target is what RunSubscriber compares with the player's level, so it has to
    // be set before that runs. The purchase place is told the same level, but only if there is a
    // subscriber.
    _subscriber->_targetLevel = level;
    _subscriber->_isTracking = isTracking;
    if (_purchasePlace) {
        _purchasePlace->SetUnlockLevel(level);
    }
}

void BuildingPlatform::SetPrisonerDropMoney(int value)
{
    if (_building) {
        _building->SetPrisonerDropMoney(value);
    }
}

void BuildingPlatform::SetBuildingOnboarding(const Transform& target, bool isOnboard, const std::string& onboardText)
{
    if (_building) {
        _building->SetNextTarget(target);
    }
    if (_purchasePlace) {
        _purchasePlace->SetIsEnableOnboard(isOnboard);
        _purchasePlace->SetOnboardingText(onboardText);
    }
}

// --- set-up -------------------------------------------------------------------------------------------

void BuildingPlatform::HandFootHoles(BuildingBase& building) const
{
    // The two are handed over together or not at all; with just one set, the building keeps what
    // it has.
    if (_platformFootHole && _platformCirFootHole) {
        building.SetFootHole(_platformFootHole, _platformCirFootHole);
    }
}

// Connects the purchase place to the platform. Each call adds three more handlers, so it should
// run once per purchase place; a second call would handle one sale twice. The handlers hold a
// handle and not this, and do nothing once the platform is gone.
void BuildingPlatform::SetPurchasePlace()
{
    if (!_purchasePlace) {
        Printer().Error("SetPurchasePlace", engine::compat::format("platform {0} has no purchase place", _id));
        return;
    }
    const engine::Handle<BuildingPlatform> me = self<BuildingPlatform>();
    engine::compat::Event<>& purchase = _purchasePlace->PurchaseEvent();
    purchase.add([me] {
        if (me) {
            me->InitBuilding();
        }
    });
    purchase.add([me] {
        if (me) {
            me->PurchaseComplete();
        }
    });
    purchase.add([me] {
        if (me) {
            me->AnalyticsSendPurchaseEvent();
        }
    });
    // Payments are reported through this callback as they are made, and SetPaymentCost puts the
    // amount into the record.
    _purchasePlace->Initialize([me](int paid) {
        if (me) {
            me->SetPaymentCost(paid);
        }
    });
}

// Both objects are switched off first because ApplyStatus only ever switches things on for a
// status; whatever the template left visible would otherwise stay. The id callback is set before
// ApplyStatus, since that may load the building.
void BuildingPlatform::Init_()
{
    if (_building) {
        HandFootHoles(*_building);
    }
    SetPurchasePlace();
    if (_building) {
        _building->game_object().set_active(false);
    }
    if (_purchasePlace) {
        _purchasePlace->SetActivePurchase(false);
    }
    if (_building) {
        const engine::Handle<BuildingPlatform> me = self<BuildingPlatform>();
        // Answers -1 once the platform is gone.
        _building->getPlatformID = [me] { return me ? me->GetID() : -1; };
    }
    ApplyStatus();
    OnInit();
}

// Changes the record alone. Nothing is shown, hidden or saved by this call; ApplyStatus does that.
void BuildingPlatform::SetNewPurchaseStatus(STATUS status)
{
    if (_buildingData != nullptr) {
        _buildingData->PurchaseStatus().Status(status);
    }
}

void BuildingPlatform::LoadBuilding()
{
    // The path for a building that was bought earlier, as opposed to InitBuilding, which runs at
    // the moment of purchase. OnInitBuilding follows in both, even when no building is set.
    if (_building) {
        _building->Load(false);
    }
    OnInitBuilding();
}

// Turns the saved status into what is visible. OpenedPurchase shows just the place, OpenedPlatform
// just the building, and OpenedBoth shows the building with its next level for sale. For the other
// statuses the platform's own active state is left as it is.
void BuildingPlatform::ApplyStatus()
{
    switch (GetPlatformStatus()) {
    case STATUS::OpenedPlatform:
        game_object().set_active(true);
        if (_building) {
            _building->game_object().set_active(true);
        }
        LoadBuilding();
        break;
    case STATUS::OpenedPurchase:
        game_object().set_active(true);
        if (_purchasePlace) {
            _purchasePlace->SetActivePurchase(true);
        }
        break;
    case STATUS::OpenedBoth:
        game_object().set_active(true);
        if (_building) {
            _building->game_object().set_active(true);
        }
        if (_purchasePlace) {
            _purchasePlace->SetActivePurchase(true);
        }
        LoadBuilding();
        break;
    default:
        break;
    }
    Zuzeze::Data::SaveDataManager::SaveAll();
    // Has to come after the switch, because it may hide the purchase place that was just shown.
    RunSubscriber();
}

void BuildingPlatform::HideLockSign()
{
    if (_subscriber) {
        _subscriber->Hide();
    }
}

// Decides whether the purchase place and the lock sign may be seen at the player's level. The
// tests run in order: no next level, no subscriber, target level 1, a target too far ahead, then
// an open sale. Each of these returns, so moving one changes which rule wins.
void BuildingPlatform::RunSubscriber()
{
    if (_buildingData == nullptr) {
        return;
    }
    const auto hidePlace = [this] {
        if (_purchasePlace) {
            _purchasePlace->SetActivePurchase(false);
        }
    };
    if (!Zuzeze::WorldManager::Instance().CheckVailedNextPlatform(*_buildingData)) {
        // No next level. A top level with a group of its own is a finished
        // building: it keeps its level and variant. Anything else is repaired.
        if (_buildingData->Level() > 0 && UpgradeData::GetGroupID(_id, _buildingData->Level()) != -1) {
            _buildingData->PurchaseStatus().Status(STATUS::OpenedPlatform);
        } else {
            _buildingData->EnsureDataValidity(false);
        }
        hidePlace();
        HideLockSign();
        return;
    }
    if (!_subscriber) {
        return;
    }
    const STATUS status = GetPlatformStatus();
    const int target = _subscriber->_targetLevel;
    const int level = Zuzeze::Progress::PlayablePrograssController::GetCurLevel();
    Record* record = _buildingData;
    const auto firstShow = [record] { record->PurchaseStatus().FirstShowSuccecs(); };
    // A target of 1 needs no waiting, so nothing is registered here. The place stays visible for
    // OpenedPurchase only; with OpenedBoth it is hidden again, although ApplyStatus has just shown
    // it.
    if (target == 1) {
        if (_purchasePlace) {
            _purchasePlace->SetActivePurchase(status == STATUS::OpenedPurchase);
        }
        HideLockSign();
        return;
    }
    // The ids in this list are registered whatever the status is, even if none of the branches
    // below would do it.
    if (std::find(std::begin(ALWAYS_REGIST_IDS), std::end(ALWAYS_REGIST_IDS), _id) != std::end(ALWAYS_REGIST_IDS)) {
        _subscriber->Regist(firstShow, *this);
    }
    if (level >= target) {
        HideLockSign();
    }
    // Far-off platforms show neither price nor lock. At level 4 the first target hidden this way
    // is 4 + HIDDEN_LOCK_DISTANCE; one level less falls through to the next test, which leaves the
    // lock sign alone.
    if (target >= level + HIDDEN_LOCK_DISTANCE) {
        hidePlace();
        _subscriber->Regist(firstShow, *this);
        HideLockSign();
        return;
    }
    // The place is hidden and the subscriber registered. The lock sign is not touched here: it is
    // already hidden if the level has reached the target, and otherwise stays as it was.
    if (status == STATUS::OpenedBoth || status == STATUS::OpenedPurchase) {
        hidePlace();
        _subscriber->Regist(firstShow, *this);
        return;
    }
    HideLockSign();
}

// --- purchase handlers ----------------------------------------------------------------------------------

void BuildingPlatform::InitBuilding()
{
    // The building is set up while it is still switched off and is activated only after the
    // purchase place has gone. The event comes last, so its listeners find an active, initialised
    // building.
    if (_building) {
        HandFootHoles(*_building);
        _building->Initialize();
    }
    OnInitBuilding();
    if (_purchasePlace) {
        _purchasePlace->SetActivePurchase(false);
    }
    if (_building) {
        _building->game_object().set_active(true);
    }
    if (_buildingData != nullptr) {
        _eventInitBuilding.invoke(*_buildingData);
    }
}

void BuildingPlatform::PurchaseComplete()
{
    if (_buildingData == nullptr) {
        Printer().Error("PurchaseComplete", engine::compat::format("platform {0} has no record", _id));
        return;
    }
    // The record is changed and saved before any listener hears of the purchase, so listeners read
    // the new state and the sale is already handed to the save.
    _buildingData->PurchaseStatus().PurchaseSuccecs();
    Zuzeze::Data::SaveDataManager::SaveAll();
    _eventPurchaseCompleted.invoke(*_buildingData);
    if (_subscriber) {
        _subscriber->UnRegistRefresh();
    }
    // The building is looked up again after the first event, so one put in by a listener through
    // SetNewBuilding counts here.
    if (_building && _buildingData != nullptr) {
        _eventSetBuildingNextOrderObjects.invoke(*_buildingData);
    }
}

void BuildingPlatform::AnalyticsSendPurchaseEvent()
{
    // With OpenedBoth the level above the current one is reported, so level 2 looks up the group
    // of level 3. With any other status the current level is used. If the group has no unlock row,
    // the cost is sent as 0.
    const int level = GetPlatformLevel() + (GetPlatformStatus() == STATUS::OpenedBoth ? 1 : 0);
    const int group = UpgradeData::GetGroupID(_id, level);
    const auto* row = Kavendro::Statics::DataBase::Get<Kavendro::Statics::UnlockSeqData>(group);
    const IUnlockSequence* sequencer = Zuzeze::WorldManager::Instance().UnlockSequencer();
    Zuzeze::Analytics::AnalyticsHelper::SendPurchaseObject(
        static_cast<int>(_buildingType), std::to_string(group), Zuzeze::ECurrnecyType::Money,
        row != nullptr ? row->unlock_cost : 0, Zuzeze::Data::UserStageData::Money(), Zuzeze::Data::UserData::Stage(),
        Zuzeze::Data::UserStageData::Level(), Zuzeze::StaticData::WorldData::ObjectDataGroup(),
        sequencer != nullptr ? sequencer->GetWorldCompleteCount() : 0, Zuzeze::Shop::ShopManager::HasPurchased());
}

// --- later --------------------------------------------------------------------------------------------------

void BuildingPlatform::AddNextOpenObjects(const std::vector<Transform>& objects)
{
    if (_building) {
        _building->AddNextOpenObjects(objects);
    }
}

void BuildingPlatform::NextOpenObjectActive()
{
    if (_building) {
        _building->NextOpenObjectActive();
    }
}

void BuildingPlatform::SetBuildingNextOrderObjects(const std::vector<Transform>& objects)
{
    // The objects must be added first, as the second call works on what the building has been
    // given.
    AddNextOpenObjects(objects);
    NextOpenObjectActive();
}

// Moves prisoners bed by bed, keeping the index. From four beds to three, the sleepers of beds 0
// to 2 get the same beds in the new cell, and the one from bed 3 joins it without a bed. If the
// old building is not a cell, nothing happens. If only the new one is not, the prisoners lose both
// bed and cell.
void BuildingPlatform::MoveSleepers(BuildingBase& oldBuilding, BuildingBase& newBuilding)
{
    auto* oldRoom = dynamic_cast<Zuzeze::Room::Room*>(&oldBuilding);
    auto* newRoom = dynamic_cast<Zuzeze::Room::Room*>(&newBuilding);
    if (oldRoom == nullptr) {
        return;
    }
    const bool underRoom =
        std::find(std::begin(UNDER_ROOM_IDS), std::end(UNDER_ROOM_IDS), _id) != std::end(UNDER_ROOM_IDS);
    const engine::Handle<Zuzeze::Room::Room> target =
        newRoom != nullptr ? newRoom->self<Zuzeze::Room::Room>() : engine::Handle<Zuzeze::Room::Room>{};
    const int oldBeds = static_cast<int>(oldRoom->RoomInfos().size());
    const int newBeds = newRoom != nullptr ? static_cast<int>(newRoom->RoomInfos().size()) : 0;
    for (int i = 0; i < oldBeds; ++i) {
        // The sleeper is found through the old cell's bed entry, so this loop has to finish before
        // the old cell is released.
        const engine::Handle<Zuzeze::Prisoner::PrisonerBase> prisoner =
            Zuzeze::Prisoner::PrisonerStateHelper::FindPrisoner(oldRoom->RoomInfos()[static_cast<std::size_t>(i)]);
        if (!prisoner) {
            continue;
        }
        if (i < newBeds) {
            Zuzeze::Room::Room::Info& bed = newRoom->RoomInfos()[static_cast<std::size_t>(i)];
            prisoner->SetRoomInfo(bed.BedObject, underRoom);
            prisoner->SetPrisonRoom(target);
            // The bed is opened before it is marked as used, since the new cell has not
            // necessarily opened that index yet.
            newRoom->OpenBed(i);
            newRoom->UseBed(i);
            newRoom->AddPrisoner(prisoner);
        } else {
            // The smaller cell has no bed for this sleeper: it stays in the
            // cell without one, and nothing of it points at the old building.
            prisoner->SetRoomInfo({}, false);
            prisoner->SetPrisonRoom(target);
            if (newRoom != nullptr) {
                newRoom->AddPrisoner(prisoner);
            }
        }
    }
    oldRoom->Release();
}

void BuildingPlatform::SetNewBuilding(const engine::Handle<BuildingBase>& building)
{
    // The test for the same building matters: going on would destroy the very object that is to be
    // kept.
    if (!building || building == _building) {
        return;
    }
    // The record goes in before Load, and Load comes before MoveSleepers, which reads the beds of
    // the new building.
    building->SetData(_buildingData);
    building->Load(true);
    const engine::Handle<BuildingPlatform> me = self<BuildingPlatform>();
    building->getPlatformID = [me] { return me ? me->GetID() : -1; };
    if (_building) {
        MoveSleepers(*_building, *building);
        // The old building goes only after its sleepers have moved out, and before _building takes
        // the new handle; with the two swapped, the new one would be destroyed.
        engine::destroy_immediate(&_building->game_object());
    }
    _building = building;
    // The new building has not been given the foot holes yet; Init_ and InitBuilding handed them
    // to the one before it.
    HandFootHoles(*_building);
    InitHole(_building);
}

void BuildingPlatform::PurchasePlaceRegistOnboard(bool isTarcking)
{
    if (_purchasePlace) {
        _purchasePlace->RegistOnboard(isTarcking);
    }
}

void BuildingPlatform::SetPaymentCost(int value)
{
    // Without a record the payment is not kept anywhere.
    if (_buildingData != nullptr) {
        _buildingData->PurchaseStatus().ChangedPlaymentCost(value);
    }
}

void BuildingPlatform::SetNextTargetBuilding(const Transform& target)
{
    if (_building) {
        _building->SetNextTarget(target);
    }
}

void BuildingPlatform::NextObjectCameraTracking()
{
    if (_building && _building->NextTarget()) {
        NextObjectCameraTracking(_building->NextTarget());
    }
}

void BuildingPlatform::NextObjectCameraTracking(const Transform& target)
{
    // Even with an explicit target, the building must have a next target of its own; otherwise no
    // event is sent. The listeners get the argument, not the building's target.
    if (_building && _building->NextTarget()) {
        _eventNextObjectCameraTracking.invoke(target);
    }
}

void BuildingPlatform::visit_refs(engine::RefVisitor& v)
{
    // Passes the object handles only. The record is a plain pointer into the save data or to the
    // platform's own copy and is not visited.
    v(_purchasePlace);
    v(_building);
    v(_subscriber);
    v(_purchaseTrakcing);
    v(_platformFootHole);
    v(_platformCirFootHole);
}

}  // namespace Zuzeze::Building
