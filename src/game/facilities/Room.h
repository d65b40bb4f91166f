#pragma once
// A cell, as far as the follower trains, the room-variant swap and the
// prisoners use it yet: the building a train delivers a prisoner to, its
// beds (each a slot that is free or used, with the spots of its sleeper),
// the free-bed answer of the room finder, and the money piles its prisoners
// leave. Toilets, assignment and the cell's save come with the cells.

#include <vector>

#include "engine/Handle.h"
#include "game/facilities/Bed.h"
#include "game/facilities/IRoomable.h"
#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Room {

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

        [[nodiscard]] engine::Handle<engine::GameObject> GetTransformCenter() const { return _center; }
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
    void AddCurrency() override { ++_currencyCount; }
    void RemoveCurrency() override
    {
        if (_currencyCount > 0) --_currencyCount;
    }
    [[nodiscard]] int RoomID() const override { return _roomID; }
    [[nodiscard]] int AcquireableMoneyAmount() const override { return _acquireableMoneyAmount; }
    [[nodiscard]] int RoomLevel() const override { return _roomLevel; }
    [[nodiscard]] int RoomIndex() const override { return _roomIndex; }
    [[nodiscard]] int CurrencyCount() const { return _currencyCount; }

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

private:
    int _currencyCount = 0;
};

}  // namespace Zuzeze::Room
