#pragma once
// The kinds of building platform, as far as the stage root and the purchase
// loop use them yet: the check-in desk's platform (its pile bound to the
// record, the car loop started once its desk is built), a cell's platform,
// a jailer post, the release desk's platform (its experience pile bound to
// the record), the upgrade room's platform and the gate to the next prison
// (its world-map button after a purchase). The other handlers of the kinds
// come with the prisoner flow and the stage switch.

#include <functional>

#include "engine/compat/Event.h"
#include "game/ui/INavigatable.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/platform/BuildingPlatform.h"

namespace Zuzeze::Common {
class Counter;
class IAutomated;
class IJailerDatable;
}

namespace Zuzeze::Onboard {
class RoomOnboard;
}

namespace Zuzeze::Room {
class Room;
class RoomHoleUpdater;
}

namespace Zuzeze::Building {

class CounterPlatform : public BuildingPlatform, public Zuzeze::UI::Navigation::INavigatable {
public:
    void _OnLoadBuildingData(Record& data) override;
    void _OnLoadBuildingData() override;
    /// Built or restored: a compass entry, the car loop's go, the counter
    /// onboarding marked done.
    void OnInitBuilding() override;
    void on_destroy() override;

    /// A VIP prisoner to the counter's line.
    void SpawnVip();
    /// Prisoners waiting in the counter's line.
    [[nodiscard]] int WatingPrisonerCount() const;
    /// The desk this platform builds, or none.
    [[nodiscard]] engine::Handle<Zuzeze::Common::Counter> GetCounter() const;

    void RegistNavigator() override;
    void UnregistNavigator() override;
    [[nodiscard]] float GetNaviWeight(Zuzeze::UI::Navigation::EWeightType /*weightType*/) const override { return 0.0f; }
    [[nodiscard]] Transform GetWorldPosition() const override { return game_object_handle(); }

    /// Set when the desk is built.
    bool IsCreateCounter = false;
    /// The line's length while the platform has no desk of its own (a
    /// stage root tested without one); the desk's line answers otherwise.
    int _watingPrisonerCount = 0;

private:
    void BindPile(Record* data);
};

class RoomPlatform : public BuildingPlatform {
public:
    /// Set-up: the cell gets the record, the onboarding joins the purchase,
    /// the hole view resets.
    void OnInit() override;
    /// Built or restored: the cell gets the record and the prison's limit
    /// grows by this cell's places, once for the platform's life.
    void OnInitBuilding() override;
    /// The saved money lies in the cell again.
    void SetCurrencyRoomMoney(int value) override;
    /// The cell building was swapped: its hole view, the remembered hole
    /// step, repair offer and event state are applied to it again.
    void InitHole(const engine::Handle<BuildingBase>& building) override;
    [[nodiscard]] int GetToiletPaper() const override;
    void SetToiletPaper(int count) override;
    void SetMaxToiletPaper(int count) override;
    void SetRefillToiletPaper(int count) override;
    [[nodiscard]] int GetToiletPoopCount() const override;
    void SetToiletPoop(int count) override;

    /// Purchase handler: an opened platform with an onboarding plays it; on
    /// completion the handler leaves the purchase.
    void TryFlowOnboard();
    void SetEventRoom(bool isEventRoom);
    void SetHoleUpdate(int holeIndex);
    void SetBubbleCanvas(const std::function<void()>& callback);
    void SetActiveEventBlocker(bool isActive);

    [[nodiscard]] bool IsEventRoom() const { return _isEventRoom; }
    [[nodiscard]] int LastHoleIndex() const { return _lastHoleIndex; }
    [[nodiscard]] engine::Handle<Zuzeze::Room::Room> GetRoom() const { return _room; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ----------------------------------------------------------
    /// The places the cell adds to the prison's limit.
    int _expandPrisonerMaximum = 3;
    engine::Handle<Zuzeze::Onboard::RoomOnboard> _onboard;
    /// Shown while a prison event holds the cell.
    Transform _eventBlocker;
    engine::Handle<Zuzeze::Room::RoomHoleUpdater> _roomHoleUpdater;

private:
    /// The building's cell, kept in `_room`; none for another building.
    engine::Handle<Zuzeze::Room::Room> TakeRoom();
    void FindHoleUpdater(const engine::Handle<BuildingBase>& building);

    engine::Handle<Zuzeze::Room::Room> _room;
    bool isInit = false;
    bool _isEventRoom = false;
    bool _isMaximumAdded = false;
    int _lastHoleIndex = -1;
    std::function<void()> _holeCallback;
    engine::compat::EventToken _onboardToken;
};

class JailerPlatform : public BuildingPlatform {
public:
    /// Built or restored: the post's record is bought, the purchase effect
    /// plays and the desk it works (when it has one) becomes automatic.
    void OnInitBuilding() override;
    void visit_refs(engine::RefVisitor& v) override;

    /// Set in the template: the desk this post's jailer works, or none.
    engine::Handle<BuildingBase> _facility;
    /// The post's purchase record, once built or restored.
    Zuzeze::Common::IJailerDatable* _jailer = nullptr;
    /// The desk of `_facility` made automatic.
    Zuzeze::Common::IAutomated* _automaticFacility = nullptr;
};

class ReleasePlatform : public BuildingPlatform {
public:
    void _OnLoadBuildingData(Record& data) override;
    void _OnLoadBuildingData() override;

    void visit_refs(engine::RefVisitor& v) override;

    /// Set in the template: the desk's experience pile.
    engine::Handle<Zuzeze::Currency::CurrencyPlace> _moneyPlace;
};

class UpgradeRoomPlatform : public BuildingPlatform {};

class NextWorldPlatform : public BuildingPlatform, public Zuzeze::UI::Navigation::INavigatable {
public:
    /// Set-up: the unlock values, the world-map button, the next stage's
    /// number and the purchase handlers: the play time into the stage's
    /// total, the purchase event, the next stage opened on the map.
    void OnInit() override;
    /// After a purchase on stage 1 or a level-up: the world-map button's
    /// first appearance once the unlock level (and group, when set) is
    /// reached.
    void WorldMapOpenPopup(int level);
    /// The world-map button: on stage 1 hidden until the unlock level (and
    /// group, when set) is reached, waiting for the level-ups; shown
    /// otherwise.
    void ActiveWorldMapIcon();

    [[nodiscard]] int WorldMapIconUnlockGropupID() const { return _worldMapIconUnlockGropupID; }
    [[nodiscard]] int WorldMapIconUnlockLevel() const { return _worldMapIconUnlockLevel; }
    [[nodiscard]] int NextStageLevel() const { return _nextStageLevel; }

    void RegistNavigator() override;
    void UnregistNavigator() override;
    [[nodiscard]] float GetNaviWeight(Zuzeze::UI::Navigation::EWeightType /*weightType*/) const override { return 0.0f; }
    [[nodiscard]] Transform GetWorldPosition() const override { return game_object_handle(); }

    void on_start() override;
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    /// Set in the template: the sign shown while the gate can be bought.
    Transform _signObj;

private:
    /// "WM_ICON_ID" and "WM_ICON_LV".
    void ReadRemote();
    void SubscribeLevelUp();

    int _worldMapIconUnlockGropupID = -1;
    int _worldMapIconUnlockLevel = -1;
    int _nextStageLevel = 0;
    bool _isRemoteRead = false;
    bool _handlersAdded = false;
    engine::compat::EventToken _levelToken;
};

}  // namespace Zuzeze::Building
