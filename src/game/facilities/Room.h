#pragma once
// A cell: a fixed set of beds, a window and a centre spot its prisoners use
// in turn, the area they wander in and the money they drop on the floor.
// When a character with a train walks in, the followers bound for a cell get
// the free beds, one per frame, the one nearest the back of the train first;
// at most one attempt per bed. The money lying in the cell is mirrored into
// the platform's record, so a restore lays it out again as piles.

#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/facilities/Bed.h"
#include "game/facilities/IRoomable.h"
#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Common {
class InteractionFootHoleInfo;
}

namespace Zuzeze::Toilet {
class Toilet;
}

namespace Zuzeze::Room {

class RoomCenter;
class RoomWindow;

class Room : public Zuzeze::Building::BuildingBase, public IRoomable {
public:
    /// One bed of the cell.
    struct Info {
        Info() = default;
        Info(bool isUseBed, engine::Handle<Zuzeze::Room::Bed> bed) : IsUseBed(isUseBed), BedObject(std::move(bed)) {}

        bool IsUseBed = false;
        engine::Handle<Zuzeze::Room::Bed> BedObject;
        /// Where the sleeper stands when it settles (set in the template).
        engine::Handle<engine::GameObject> _standTr;
        engine::Handle<engine::GameObject> _roomEnterance;
        /// The cell's centre and the spot its money piles land on.
        engine::Handle<engine::GameObject> _center;
        engine::Handle<engine::GameObject> _moneySpot;
        /// Where the sleeper lies, where it sits, and the bed's mattress.
        engine::Handle<engine::GameObject> _lieTr;
        engine::Handle<engine::GameObject> _sitTr;
        engine::Handle<engine::GameObject> _mattressGo;

        [[nodiscard]] engine::Handle<engine::GameObject> GetTransformCenter() const { return _center; }
        /// Standing point, lying point, mattress and money spot are all set.
        [[nodiscard]] bool IsValid() const { return _standTr && _lieTr && _mattressGo && _moneySpot; }
        [[nodiscard]] engine::Vector3 AcquireablbCenterPos() const;
    };

    [[nodiscard]] std::vector<Info>& RoomInfos() { return _roomInfos; }
    [[nodiscard]] const std::vector<Info>& RoomInfos() const { return _roomInfos; }
    /// The bed slot of index `i`; none outside the beds.
    [[nodiscard]] Info* RoomInfo(int i);
    /// The bed goes back to the cell's free beds.
    void OpenBed(int i);
    void UseBed(int i);
    /// The slot of that bed; none for a bed of another cell.
    [[nodiscard]] Info* FindInfo(const engine::Handle<Zuzeze::Room::Bed>& bed);
    /// The cell's location when a bed is free; none otherwise.
    [[nodiscard]] engine::Handle<engine::GameObject> GetEmptyBed() const;

    // --- IRoomable -----------------------------------------------------------------
    void ReleaseBed(const engine::Handle<Bed>& info,
                    const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner) override;
    /// The money lying in the cell rises by one pile's value.
    void AddCurrency() override;
    void RemoveCurrency() override;
    [[nodiscard]] int RoomID() const override { return _roomID; }
    [[nodiscard]] int AcquireableMoneyAmount() const override { return _acquireableMoneyAmount; }
    [[nodiscard]] int RoomLevel() const override { return _roomLevel; }
    [[nodiscard]] int RoomIndex() const override { return _roomIndex; }

    // --- the zone -----------------------------------------------------------------
    void EnterEvent() override;
    void ExitEvent() override;
    void OnStart() override;
    [[nodiscard]] bool IsAssigning() const { return _coTrigger.running(); }

    // --- beds and prisoners -------------------------------------------------------
    /// The first free bed, in order, that the prisoner accepts; none when
    /// the prisoner already holds a bed or no bed is free.
    Info* AssignPrisonerRoom(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner);
    /// The prisoner becomes one of the cell's and joins its prison events.
    void SetPrisoners(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner);
    void UnloadPrisoner(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner);

    // --- money --------------------------------------------------------------------
    /// The value of one pile dropped in the cell, at least 1.
    void SetPrisonerDropMoney(int value) override;
    /// A restore: the money lies in the cell again, as piles of the pile
    /// value on a ring around the cell; the record keeps the whole sum.
    void SetCurrencyRoomMoney(int money) override;
    void SetData(Zuzeze::Data::Building::BuildingDataBase* data) override;
    [[nodiscard]] int CurrenctSaveMoney() const { return _currenctSaveMoney; }

    // --- spots and area -----------------------------------------------------------
    [[nodiscard]] engine::Vector3 Area_Moveable_Min() const override { return _moveable_minArea; }
    [[nodiscard]] engine::Vector3 Area_Moveable_Max() const override { return _moveable_maxArea; }
    /// Take-and-mark: whether the spot was already used; false means the
    /// caller owns it. A cell without the spot answers used.
    bool IsWindow() override;
    bool IsRoomcenter() override;
    void ExitWindow() override;
    void ExitRoomcenter() override;
    [[nodiscard]] engine::Handle<engine::GameObject> TR_Window() const override;
    [[nodiscard]] engine::Handle<engine::GameObject> TR_Roomcenter() const override;
    /// The toilet's spot queries; a cell without a toilet answers used and
    /// empty.
    [[nodiscard]] engine::Handle<engine::GameObject> TR_Toilet() const override;
    bool IsToilet() override;
    [[nodiscard]] bool IsLeftToiletCount() const override;
    void Toilet_VFX() override;
    void ExitToilet() override;
    bool TryToiletPoop(const engine::Handle<engine::GameObject>& tr) override;

    /// The cell lets its prisoners go (their references to it are the
    /// caller's to move); recorded.
    void Release();

    void visit_refs(engine::RefVisitor& v) override;

    /// Set in the template: one slot per bed.
    std::vector<Info> _roomInfos;
    /// Where the room finder sends a prisoner (set in the template).
    engine::Handle<engine::GameObject> _location;
    /// A prison event runs in the cell: the room finder passes it over.
    bool isEventRoom = false;
    int _roomID = 0;
    int _acquireableMoneyAmount = 0;
    int _roomLevel = 1;
    int _roomIndex = 0;
    engine::Handle<RoomWindow> _window;
    engine::Handle<RoomCenter> _roomCenter;
    engine::Handle<Zuzeze::Toilet::Toilet> _toilet;
    engine::Handle<engine::GameObject> _clampTR;
    engine::Vector3 _moveableSize;
    engine::Vector3 _moveable_minArea;
    engine::Vector3 _moveable_maxArea;
    engine::Handle<Zuzeze::Common::InteractionFootHoleInfo> _foothole;
    /// How far from the cell's centre restored piles land.
    static constexpr float MONEY_RING = 1.2f;

private:
    static engine::Routine Co_Trigger(engine::Handle<Room> self, engine::Handle<engine::Collider> collider);
    void ComputeArea();

    engine::RoutineHandle _coTrigger;
    Zuzeze::Data::Building::BuildingDataBase* _data = nullptr;
    int _currenctSaveMoney = 0;
    bool _areaDone = false;
};

}  // namespace Zuzeze::Room
