#pragma once
// A cell, as far as the follower trains and the room-variant swap use it
// yet: the building a train delivers a prisoner to, and its beds, each a
// slot that is free or used. Toilets, money and the prisoners' cell life
// come with the cells.

#include <vector>

#include "engine/Handle.h"
#include "game/facilities/Bed.h"
#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Room {

class Room : public Zuzeze::Building::BuildingBase {
public:
    /// One bed of the cell.
    struct Info {
        bool IsUseBed = false;
        engine::Handle<Zuzeze::Room::Bed> BedObject;
    };

    [[nodiscard]] std::vector<Info>& RoomInfos() { return _roomInfos; }
    [[nodiscard]] const std::vector<Info>& RoomInfos() const { return _roomInfos; }
    /// The bed slot of index `i`; none outside the beds.
    [[nodiscard]] Info* RoomInfo(int i);
    /// The bed goes back to the cell's free beds.
    void OpenBed(int i);
    void UseBed(int i);
    /// The cell lets its prisoners go (their references to it are the
    /// caller's to move); recorded.
    void Release();

    void visit_refs(engine::RefVisitor& v) override;

    /// Set in the template: one slot per bed.
    std::vector<Info> _roomInfos;
};

}  // namespace Zuzeze::Room
