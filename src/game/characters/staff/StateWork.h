#pragma once
// The cook at work: at a table it stands still (movement state IDLE, so
// the table takes food from its stack) and serves the first waiting table
// again and again, through the way point for tables 0 to 2; with an empty
// stack or no waiting table it walks home into a new search. Leaving it
// sets the movement state back to MOVE.

#include <deque>

#include "game/characters/staff/StaffStateBase.h"

namespace Zuzeze::Common::ForFacility {
class FoodFacility;
}

namespace Zuzeze::FacilityStaff {
class RestaurantStaff;
}

namespace Zuzeze::FacilityStaff::State {

class StateWork : public StaffStateBase {
public:
    explicit StateWork(RestaurantStaff* staff);

    void Enter() override;
    void Updater() override;
    void Exit() override;

    [[nodiscard]] Zuzeze::Common::ForFacility::FoodFacility* Facility() const;

private:
    RestaurantStaff* _cook;
    std::deque<Transform> _targetQueue;
};

}  // namespace Zuzeze::FacilityStaff::State
