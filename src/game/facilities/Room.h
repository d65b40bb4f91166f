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
#include "engine/world/Animator.h"
#include "game/facilities/IRoomable.h"
#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Common {
class InteractionFootHoleInfo;
}

namespace Zuzeze::Toilet {
class Toilet;
class IToliet;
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
        // --- set in the template -------------------------------------------------------
        engine::Handle<engine::GameObject> _lieTr;
        /// Where the sleeper stands when it settles.
        engine::Handle<engine::GameObject> _standTr;
        /// Shown while the bed's prisoner is in it.
        engine::Handle<engine::GameObject> _mattressGo;
        /// Where the bed's prisoner drops its money.
        engine::Handle<engine::GameObject> _acquireablbCenter;
        engine::Handle<engine::GameObject> _eventRiotPos;
        engine::Handle<engine::GameObject> _sitTr;
        engine::Handle<engine::Animator> _animMattress;
        engine::Handle<engine::GameObject> _roomEnterance;
        /// The cell's middle for this bed; without it, the stand's
        /// grandparent.
        engine::Handle<engine::GameObject> _center;

        [[nodiscard]] engine::Handle<engine::GameObject> TR_Lie() const { return _lieTr; }
        [[nodiscard]] engine::Handle<engine::GameObject> TR_Stand() const { return _standTr; }
        [[nodiscard]] engine::Handle<engine::GameObject> GO_Mattress() const { return _mattressGo; }
        [[nodiscard]] engine::Handle<engine::GameObject> TR_AcquireableCenter() const { return _acquireablbCenter; }
        [[nodiscard]] engine::Handle<engine::GameObject> TR_EventRiotPos() const { return _eventRiotPos; }
        [[nodiscard]] engine::Handle<engine::GameObject> TR_Sit() const { return _sitTr; }
        [[nodiscard]] engine::Handle<engine::GameObject> GetEnteranceTransformCenter() const { return _roomEnterance; }
        /// Shows or hides the mattress, when there is one.
        void OpendBed(bool isOpen) const;
        [[nodiscard]] engine::Handle<engine::GameObject> GetTransformCenter() const;
        /// The unit vector from the mattress to the stand; zero when they
        /// (nearly) coincide or one is missing.
        [[nodiscard]] engine::Vector3 GetSitBedDir() const;
        /// A point within half a unit of the money centre, on the ground;
        /// zero without a centre.
        [[nodiscard]] engine::Vector3 AcquireablbCenterPos() const;
        /// Stand, lie, mattress and money centre are all set.
        [[nodiscard]] bool IsValid() const;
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
    [[nodiscard]] engine::Vector3 Area_Moveable_Min() const override { return _moveable_minArea; }
    [[nodiscard]] engine::Vector3 Area_Moveable_Max() const override { return _moveable_maxArea; }
    [[nodiscard]] engine::Handle<engine::GameObject> TR_Toilet() const override;
    /// Take-and-mark of the toilet; a cell without one answers taken.
    bool IsToilet() override;
    [[nodiscard]] bool IsLeftToiletCount() const override;
    void Toilet_VFX() override;
    void ExitToilet() override;
    /// A mess at the toilet; the transform is not used.
    bool TryToiletPoop(const engine::Handle<engine::GameObject>& tr) override;
    /// Take-and-mark: whether the spot was already used; false means the
    /// caller owns it. A cell without the spot answers used.
    bool IsWindow() override;
    bool IsRoomcenter() override;
    void ExitWindow() override;
    void ExitRoomcenter() override;
    [[nodiscard]] engine::Handle<engine::GameObject> TR_Window() const override;
    [[nodiscard]] engine::Handle<engine::GameObject> TR_Roomcenter() const override;

    // --- the toilet's counts, read and set by the platform ---------------------------------
    [[nodiscard]] engine::Handle<Zuzeze::Toilet::Toilet> GetToilet() const { return _toilet; }
    [[nodiscard]] Zuzeze::Toilet::IToliet* GetToliet() const;
    [[nodiscard]] int LeftToiletCount() const;
    void LeftToiletCount(int count);
    [[nodiscard]] int MaxToiletCount() const;
    void MaxToiletCount(int count);
    [[nodiscard]] int RefillToiletAomount() const;
    void RefillToiletAomount(int count);
    [[nodiscard]] int ToiletPoopCount() const;
    void ToiletPoopCount(int count);

    // --- the zone -----------------------------------------------------------------
    void EnterEvent() override;
    void ExitEvent() override;
    void OnStart() override;
    /// Built or restored: the cell joins the opened cells, its toilet
    /// initialises and registers, every mattress hides.
    void OnInit() override;
    [[nodiscard]] bool IsAssigning() const { return _coTrigger.running(); }

    // --- beds and prisoners -------------------------------------------------------
    /// The first free bed, in order, that the prisoner accepts; none when
    /// the prisoner already holds a bed or no bed is free.
    Info* AssignPrisonerRoom(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner);
    /// The prisoner becomes one of the cell's and joins its prison events.
    void SetPrisoners(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner);
    void UnloadPrisoner(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner);
    /// A restore: free beds, in order, take new common prisoners of that
    /// condition until `prisonerAmount` are placed (the rest are dropped);
    /// then each gets the saved event type.
    void LoadPrisoner(int prisonerCondition, int prisonerAmount, int jailerType) override;
    using BuildingBase::LoadPrisoner;
    /// A saved VIP takes the first free bed.
    void _SpawnVipPrisoner(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& vipPrisoner) override;

    // --- money --------------------------------------------------------------------
    /// The value of one pile dropped in the cell, at least 1.
    void SetPrisonerDropMoney(int value) override;
    /// A restore: the money lies in the cell again, as piles of the pile
    /// value on a ring around the cell; the record keeps the whole sum.
    void SetCurrencyRoomMoney(int money) override;
    void SetData(Zuzeze::Data::Building::BuildingDataBase* data) override;
    /// The platform's floor mark becomes the cell's foot circle.
    void SetFootHole(const engine::Handle<engine::SpriteRenderer>& sr, const Transform& tr) override;
    [[nodiscard]] int CurrenctSaveMoney() const { return _currenctSaveMoney; }

    /// The cell's floor mark shrinks back (a prison event takes the cell).
    void ExitFootHole();
    /// The cell is replaced by another building: its prisoners are let go
    /// (their references to it are the caller's to move), its toilet leaves
    /// the stage's toilets and gives back its mess; recorded.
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
    /// The bed is the prisoner's now: mattress, mark, membership, count.
    void TakeBedOnRestore(Info& info, const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner);

    engine::RoutineHandle _coTrigger;
    Zuzeze::Data::Building::BuildingDataBase* _data = nullptr;
    int _currenctSaveMoney = 0;
    bool _areaDone = false;
};

}  // namespace Zuzeze::Room
