#pragma once
// A cell, as far as the follower trains hand prisoners over to it yet: the
// building a train delivers a prisoner to, and the bed slot type it gives.
// Beds, toilets, money and the prisoners' cell life come with the cells.

#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Room {

class Room : public Zuzeze::Building::BuildingBase {
public:
    /// One bed of the cell.
    struct Info {
        bool IsUseBed = false;
    };
};

}  // namespace Zuzeze::Room
