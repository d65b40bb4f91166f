/*
 * Gives the counter, jailer post, cell, release desk and gate to the next prison their own
 * behaviour on top of BuildingPlatform. The load overrides and the cell's set-up hand the saved
 * record to the money places and the room, and OnInitBuilding then does what a standing building
 * calls for, such as automating a desk or raising the prisoner maximum. A cell keeps its hole and
 * event state on the platform, so InitHole can put it onto a replacement building. The gate
 * decides from the stage, the level and an opened room whether the world map icon shows, and
 * otherwise waits for level-ups. Handlers hold an engine handle to their platform and test it
 * first, since the events can outlive the platform.
 */
#include "game/world/platform/PlatformKinds.h"

#include "game/characters/PrisonerManager.h"

#include <algorithm>
#include <string>

#include "app/LogClassPrinter.h"
#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "framework/CollectionExtensions.h"
#include "framework/util/CallJournal.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/facilities/Counter.h"
#include "game/facilities/JailerPost.h"
#include "game/facilities/Room.h"
#include "game/facilities/RoomHoleUpdater.h"
#include "game/progression/RoomOnboard.h"
#include "game/progression/WorldMapManager.h"
#include "game/world/GameInitializer.h"
#include "game/world/building/NextStage.h"
#include "data/save/UserStageData.h"
#include "game/world/purchase/PurchasePlaceBase.h"
#include "game/world/fx/VFXManager.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/ui/Navigator.h"
#include "game/ui/UIManager.h"
#include "game/world/WorldManager.h"

namespace Zuzeze::Building {

using Kavendro::Util::CallJournal;
using Zuzeze::UI::Navigation::ENaviType;
using Zuzeze::UI::Navigation::Navigator;

// --- counter ------------------------------------------------------------------------------

void CounterPlatform::BindPile(Record* data)
{
    // Without a record or a building the pile simply stays unbound; this is not treated as an
    // error.
    if (data == nullptr || !_building) {
        return;
    }
    if (auto* pile = _building->game_object().get_in_children<Zuzeze::Currency::CurrencyPlace>(true)) {
        pile->SetData(data);
    }
}

void CounterPlatform::_OnLoadBuildingData(Record& data) { BindPile(&data); }

// With no record passed in, the pile is bound to the platform's own one, which may still be null;
// BindPile then does nothing.
void CounterPlatform::_OnLoadBuildingData() { BindPile(BuildingData()); }

// The counter becomes a navigation target only here, once its building is initialised, not at
// load. on_destroy takes the entry back under the same ENaviType, so the two calls must keep
// matching keys.
void CounterPlatform::OnInitBuilding()
{
    RegistNavigator();
    IsCreateCounter = true;
    Zuzeze::Data::UserData::OnBoard::IsFirstCounterOnBoard(false);
}

void CounterPlatform::on_destroy() { UnregistNavigator(); }

void CounterPlatform::RegistNavigator() { Navigator::RegistNavigator(ENaviType::RoomEnterance, this); }

void CounterPlatform::UnregistNavigator() { Navigator::UnregistNavigator(ENaviType::RoomEnterance, this); }

void CounterPlatform::SpawnVip()
{
    CallJournal::Record("CounterPlatform.SpawnVip");
    if (const engine::Handle<Zuzeze::Common::Counter> counter = GetCounter()) counter->SpawnVip();
}

int CounterPlatform::WatingPrisonerCount() const
{
    const engine::Handle<Zuzeze::Common::Counter> counter = GetCounter();
    // The platform's own stored count answers as long as no counter component can be found.
    return counter ? counter->WatingPrisonerCount() : _watingPrisonerCount;
}

// Looked up afresh on each call and not cached, so a replaced building cannot leave a stale
// counter behind. The result is empty without a building, and callers must test it.
engine::Handle<Zuzeze::Common::Counter> CounterPlatform::GetCounter() const
{
    return _building ? _building->game_object().get_handle<Zuzeze::Common::Counter>() : engine::Handle<Zuzeze::Common::Counter>{};
}

// --- jailer post ---------------------------------------------------------------------------

void JailerPlatform::OnInitBuilding()
{
    static const Kavendro::Util::LogClassPrinter printer("JailerPlatform", "#7FA7D9");
    auto* post = _building ? _building->game_object().get<Zuzeze::Common::Jailer>() : nullptr;
    if (post == nullptr) {
        printer.Error("OnInitBuilding", "컴포넌트가 존재하지 않습니다.");
        return;
    }
    // The post's data is created only when absent, so existing data survives a repeated call.
    // _jailer points into it and is valid only as long as that value stays in place.
    if (!post->Data) post->Data.emplace();
    _jailer = &*post->Data;
    post->Data->Purchase();
    Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::PurchaseJailer, post->transform().position());
    // The facility is optional: a post without one is already purchased at this point and just has
    // nothing to automate. The same holds when the facility turns out not to be IAutomated, which
    // is logged but does not undo the purchase.
    if (!_facility) return;
    auto* desk = dynamic_cast<Zuzeze::Common::IAutomated*>(_facility.get());
    if (desk == nullptr) {
        printer.Error("OnInitBuilding", "컴포넌트가 존재하지 않습니다.");
        return;
    }
    _automaticFacility = desk;
    desk->SetAutomatic();
}

void JailerPlatform::visit_refs(engine::RefVisitor& v)
{
    BuildingPlatform::visit_refs(v);
    v(_facility);
}

// --- cell -----------------------------------------------------------------------------------

engine::Handle<Zuzeze::Room::Room> RoomPlatform::TakeRoom()
{
    _room = _building ? _building->self<Zuzeze::Room::Room>() : engine::Handle<Zuzeze::Room::Room>{};
    return _room;
}

// Searches the building's children first, then the platform's own object. An updater found earlier
// is kept if the building has none, so a caller that swaps buildings must clear _roomHoleUpdater
// first, as InitHole does.
void RoomPlatform::FindHoleUpdater(const engine::Handle<BuildingBase>& building)
{
    if (building) {
        if (auto* view = building->game_object().get_in_children<Zuzeze::Room::RoomHoleUpdater>(true)) {
            _roomHoleUpdater = view->self<Zuzeze::Room::RoomHoleUpdater>();
        }
    }
    if (!_roomHoleUpdater) {
        if (auto* view = game_object().get<Zuzeze::Room::RoomHoleUpdater>()) {
            _roomHoleUpdater = view->self<Zuzeze::Room::RoomHoleUpdater>();
        }
    }
    if (_roomHoleUpdater) _roomHoleUpdater->Init();
}

void RoomPlatform::OnInit()
{
    if (const engine::Handle<Zuzeze::Room::Room> room = TakeRoom()) room->SetData(BuildingData());
    // The token doubles as the mark that the handler is added, so running OnInit again does not
    // make one purchase start the onboarding twice.
    if (_purchasePlace && !_onboardToken) {
        const engine::Handle<RoomPlatform> me = self<RoomPlatform>();
        _onboardToken = _purchasePlace->PurchaseEvent().add([me] {
            if (me) me->TryFlowOnboard();
        });
    }
    if (!_roomHoleUpdater) {
        // The empty handle skips the building search, leaving only the platform's own object.
        FindHoleUpdater({});
    } else {
        _roomHoleUpdater->Init();
    }
    isInit = true;
}

void RoomPlatform::OnInitBuilding()
{
    if (const engine::Handle<Zuzeze::Room::Room> room = TakeRoom()) room->SetData(BuildingData());
    // The maximum grows once per platform however often the building is initialised. With a
    // maximum of 10 and an expansion of 4, the first call sets 14 and a second leaves it at 14.
    if (_isMaximumAdded) return;
    _isMaximumAdded = true;
    using Zuzeze::Prisoner::PrisonerManager;
    PrisonerManager::MaxPrisonerCount(PrisonerManager::MaximumPrisonerCount() + _expandPrisonerMaximum);
}

void RoomPlatform::TryFlowOnboard()
{
    // A purchase in any other status leaves the handler in place, so the next purchase event tries
    // again.
    if (!_onboard || GetPlatformStatus() != STATUS::OpenedPlatform) return;
    const engine::Handle<RoomPlatform> me = self<RoomPlatform>();
    // The handler is dropped from the callback given to Play, not before it. The token test makes
    // a second run of the callback harmless.
    _onboard->Play([me] {
        if (!me || !me->_onboardToken) return;
        if (me->_purchasePlace) me->_purchasePlace->PurchaseEvent().remove(me->_onboardToken);
        me->_onboardToken = {};
    });
}

void RoomPlatform::SetCurrencyRoomMoney(int value)
{
    if (_building) _building->SetCurrencyRoomMoney(value);
}

int RoomPlatform::GetToiletPaper() const { return _room ? _room->LeftToiletCount() : 0; }

void RoomPlatform::SetToiletPaper(int count)
{
    if (_room) _room->LeftToiletCount(count);
}

void RoomPlatform::SetMaxToiletPaper(int count)
{
    if (_room) _room->MaxToiletCount(count);
}

void RoomPlatform::SetRefillToiletPaper(int count)
{
    if (_room) _room->RefillToiletAomount(count);
}

int RoomPlatform::GetToiletPoopCount() const { return _room ? _room->ToiletPoopCount() : 0; }

void RoomPlatform::SetToiletPoop(int count)
{
    if (_room) _room->ToiletPoopCount(count);
}

// Moves the cell's state onto a new building. The room and updater must be replaced before the
// hole index, repair callback and event flag are applied, or these would reach the old building's
// objects.
void RoomPlatform::InitHole(const engine::Handle<BuildingBase>& building)
{
    if (!building) return;
    _room = building->self<Zuzeze::Room::Room>();
    _roomHoleUpdater = {};
    FindHoleUpdater(building);
    // -1 means there is no hole to replay. A kept index, say 2, is passed to the new updater and
    // then cleared.
    if (_lastHoleIndex != -1) {
        if (_roomHoleUpdater) _roomHoleUpdater->SetHoleUpdate(_lastHoleIndex);
        _lastHoleIndex = -1;
    }
    if (_holeCallback && _roomHoleUpdater) _roomHoleUpdater->SetBubbleCanvas(_holeCallback);
    SetEventRoom(_isEventRoom);
}

// Also called by InitHole with the stored flag, so a replacement building gets the same blocker
// and collider state. The foot hole is left whichever way the flag goes.
void RoomPlatform::SetEventRoom(bool isEventRoom)
{
    CallJournal::Record("RoomPlatform.SetEventRoom", std::to_string(_id) + ", " + (isEventRoom ? "True" : "False"));
    _isEventRoom = isEventRoom;
    SetActiveEventBlocker(isEventRoom);
    if (_building) _building->SetBuildingCollider(isEventRoom);
    if (_room) _room->ExitFootHole();
}

void RoomPlatform::SetActiveEventBlocker(bool isActive)
{
    if (_eventBlocker) _eventBlocker->set_active(isActive);
}

void RoomPlatform::SetHoleUpdate(int holeIndex)
{
    CallJournal::Record("RoomPlatform.SetHoleUpdate", std::to_string(_id) + ", " + std::to_string(holeIndex));
    // Remembered even when no updater exists yet, so that InitHole can apply it later.
    _lastHoleIndex = holeIndex;
    // A closed hole has no repair left: a later building swap must not offer it again.
    if (holeIndex < 0) _holeCallback = {};
    if (_roomHoleUpdater) _roomHoleUpdater->SetHoleUpdate(holeIndex);
}

void RoomPlatform::SetBubbleCanvas(const std::function<void()>& callback)
{
    CallJournal::Record("RoomPlatform.SetBubbleCanvas", std::to_string(_id));
    _holeCallback = callback;
    if (_roomHoleUpdater) _roomHoleUpdater->SetBubbleCanvas(callback);
}

void RoomPlatform::visit_refs(engine::RefVisitor& v)
{
    BuildingPlatform::visit_refs(v);
    v(_onboard);
    v(_eventBlocker);
    v(_roomHoleUpdater);
    v(_room);
}

// --- release desk ------------------------------------------------------------------------------

void ReleasePlatform::_OnLoadBuildingData(Record& data)
{
    // The money place is a field of the platform here, not searched for in the building as the
    // counter does, so binding works without a building.
    if (_moneyPlace) {
        _moneyPlace->SetData(&data);
    }
}

void ReleasePlatform::_OnLoadBuildingData()
{
    if (_moneyPlace) {
        _moneyPlace->SetData(BuildingData());
    }
}

void ReleasePlatform::visit_refs(engine::RefVisitor& v)
{
    BuildingPlatform::visit_refs(v);
    v(_moneyPlace);
}

// --- gate to the next prison ----------------------------------------------------------------------

void NextWorldPlatform::ReadRemote()
{
    using Kavendro::Statics::RemoteConfig;
    namespace Rc = Kavendro::Statics::ExtensionMethod;
    _worldMapIconUnlockGropupID =
        Kavendro::Util::CollectionExtensions::IntValue(Rc::RemoteConfigAsString(RemoteConfig::WM_ICON_ID), 0);
    _worldMapIconUnlockLevel =
        Kavendro::Util::CollectionExtensions::IntValue(Rc::RemoteConfigAsString(RemoteConfig::WM_ICON_LV), 0);
    _isRemoteRead = true;
}

void NextWorldPlatform::on_start()
{
    ReadRemote();
    // The sign copies the place's own active flag once, at start; later changes of the place are
    // not followed here.
    if (_signObj && _purchasePlace) _signObj->set_active(_purchasePlace->game_object().active_self());
    RegistNavigator();
}

void NextWorldPlatform::on_destroy()
{
    UnregistNavigator();
    // The level event belongs to no platform, so a subscription still waiting must be taken off by
    // hand.
    if (_levelToken) Zuzeze::Progress::PlayablePrograssController::UpdateLevelEvent().remove(_levelToken);
    _levelToken = {};
}

void NextWorldPlatform::RegistNavigator() { Navigator::RegistNavigator(ENaviType::RoomNextStage, this); }

void NextWorldPlatform::UnregistNavigator() { Navigator::UnregistNavigator(ENaviType::RoomNextStage, this); }

void NextWorldPlatform::visit_refs(engine::RefVisitor& v)
{
    BuildingPlatform::visit_refs(v);
    v(_signObj);
}

void NextWorldPlatform::OnInit()
{
    ReadRemote();
    ActiveWorldMapIcon();
    const auto* gate = _building ? _building->game_object().get<Zuzeze::Common::NextStage>() : nullptr;
    // The level is 0 when the building has no NextStage component. The purchase handlers read the
    // field when they fire, so a later OnInit can refresh it without adding them again.
    _nextStageLevel = gate != nullptr ? gate->NextStageLevel() : 0;
    // The flag is set only once a purchase place exists, so an OnInit without one leaves a later
    // call free to add the handlers.
    if (_handlersAdded || !_purchasePlace) return;
    _handlersAdded = true;
    const engine::Handle<NextWorldPlatform> me = self<NextWorldPlatform>();
    engine::compat::Event<>& purchase = _purchasePlace->PurchaseEvent();
    // Play time is stored by the first handler added, ahead of the one that reports the stage
    // totals; keep that order.
    purchase.add([] {
        Zuzeze::Data::UserStageData::Set_TotalPlayTime(static_cast<float>(Zuzeze::Common::GameInitializer::PlayTime()));
    });
    purchase.add([me] {
        if (!me) return;
        Zuzeze::Analytics::AnalyticsHelper::SendNextStagePlacePurchase(
            me->_nextStageLevel, Zuzeze::Data::UserStageData::Total_PT(), Zuzeze::Data::UserStageData::Total_Watch_RV(),
            Zuzeze::Data::UserStageData::Total_Watch_IS());
    });
    purchase.add([me] {
        if (me) Zuzeze::WorldMap::WorldMapManager::UnlockNextWorld(me->_nextStageLevel);
    });
}

void NextWorldPlatform::SubscribeLevelUp()
{
    // ActiveWorldMapIcon may run repeatedly; one live token means one subscription.
    if (_levelToken) return;
    const engine::Handle<NextWorldPlatform> me = self<NextWorldPlatform>();
    _levelToken = Zuzeze::Progress::PlayablePrograssController::UpdateLevelEvent().add([me](int level) {
        if (me) me->WorldMapOpenPopup(level);
    });
}

void NextWorldPlatform::ActiveWorldMapIcon()
{
    if (!_isRemoteRead) ReadRemote();
    using Zuzeze::UI::UIManager;
    UIManager* ui = UIManager::Instance();
    // User data that is not loaded counts as not being in the first stage, so the icon is then
    // shown.
    const bool firstStage = Zuzeze::Data::UserData::IsLoaded() && Zuzeze::Data::UserData::Stage() == 1;
    const bool levelShort = Zuzeze::Data::UserStageData::Level() < _worldMapIconUnlockLevel;
    // Only -1 switches the room condition off; an id of 0 is still looked up.
    const bool groupClosed = _worldMapIconUnlockGropupID != -1 &&
                             !Zuzeze::WorldManager::Instance().IsOpenedRoom(_worldMapIconUnlockGropupID);
    // Either unmet condition hides the icon, but only in stage 1. With an unlock level of 5, level
    // 4 hides it even if the room is open, while level 5 shows it once the room is open too.
    if (firstStage && (levelShort || groupClosed)) {
        if (ui != nullptr) ui->MainUI_Activity(UIManager::EMainUIType::WorldMap, false);
        SubscribeLevelUp();
        return;
    }
    if (ui != nullptr) ui->MainUI_Activity(UIManager::EMainUIType::WorldMap, true);
    Zuzeze::Progress::PlayablePrograssController::SetProgressGorup(true);
}

void NextWorldPlatform::WorldMapOpenPopup(int level)
{
    // The gate may still be hidden when a purchase asks: its unlock values
    // must be read before they decide.
    if (!_isRemoteRead) {
        ReadRemote();
    }
    // Both early returns keep the level subscription, so the next level-up checks again. The level
    // compared is the one passed in, not the stored one.
    if (_worldMapIconUnlockGropupID != -1 && !Zuzeze::WorldManager::Instance().IsOpenedRoom(_worldMapIconUnlockGropupID)) {
        return;
    }
    if (level < _worldMapIconUnlockLevel) {
        return;
    }
    if (!Zuzeze::Data::UserData::PrisonStage::FirstOnWorldIcon()) {
        if (auto* ui = Zuzeze::UI::UIManager::Instance()) ui->MainUI_ActiveShowAni(Zuzeze::UI::UIManager::EMainUIType::WorldMap);
        Zuzeze::Progress::PlayablePrograssController::SetProgressGorup(true);
        Zuzeze::Analytics::AnalyticsHelper::SendWorldmap_Funnel(0, level);
        Zuzeze::Data::UserData::PrisonStage::FirstOnWorldIcon(false);
    }
    // Both conditions are met here, so the wait for level-ups ends, whether or not the icon
    // animation was played.
    if (_levelToken) {
        Zuzeze::Progress::PlayablePrograssController::UpdateLevelEvent().remove(_levelToken);
        _levelToken = {};
    }
}

}  // namespace Zuzeze::Building
