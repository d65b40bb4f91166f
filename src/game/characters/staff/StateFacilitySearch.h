#pragma once
// The cook's search: it looks for the first table that waits for food
// (queueing the canteen's way point before tables 0 to 2), waits where it
// stands while none does, then fills its stack one item every 0.35 s and
// sets off along the queue: through the way point, to the table (Work), or,
// when no table waited at the start, into a new search.

#include <deque>

#include "engine/Routine.h"
#include "game/characters/staff/StaffStateBase.h"

namespace Zuzeze::Common::ForFacility {
class FoodFacility;
}

namespace Zuzeze::FacilityStaff {
class RestaurantStaff;
}

namespace Zuzeze::FacilityStaff::State {

class StateFacilitySearch : public StaffStateBase {
public:
    static constexpr float _stackDelay = 0.35f;
    /// Tables up to this index are reached through the way point.
    static constexpr int WAY_POINT_LAST_TABLE = 2;

    explicit StateFacilitySearch(RestaurantStaff* staff);
    ~StateFacilitySearch() override;

    void Enter() override;
    void Updater() override;
    void Exit() override;

    [[nodiscard]] Zuzeze::Common::ForFacility::FoodFacility* Facility() const;
    [[nodiscard]] bool IsPicking() const { return _coPick.running(); }

private:
    static engine::Routine Co_Search(engine::Handle<StaffBase> staff, StateFacilitySearch* state);
    static engine::Routine Co_Pick(engine::Handle<StaffBase> staff, StateFacilitySearch* state);
    void StartPick();
    /// The next queued target: the way point is walked to, a table starts
    /// the work, an empty entry a new search.
    void TakeNextTarget();

    RestaurantStaff* _cook;
    std::deque<Transform> _targetQueue;
    Transform _targetTable;
    engine::RoutineHandle _coSearch;
    engine::RoutineHandle _coPick;
};

}  // namespace Zuzeze::FacilityStaff::State
