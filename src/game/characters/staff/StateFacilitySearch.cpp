/*
 * Finds a waiting table, fills the cook's stack and sends it off to work. Enter walks to the given
 * spot and Updater queues the route; picking starts directly when a table waits, or through
 * Co_Search once one does. Co_Pick fills the stack, then TakeNextTarget works through _targetQueue
 * until a state change clears it.
 */
#include "game/characters/staff/StateFacilitySearch.h"

#include "game/characters/staff/RestaurantStaff.h"
#include "game/facilities/FoodFacility.h"
#include "game/world/stack/StackableBase.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::FacilityStaff::State {

StateFacilitySearch::StateFacilitySearch(RestaurantStaff* staff) : StaffStateBase(staff), _cook(staff) {}

StateFacilitySearch::~StateFacilitySearch()
{
    // The base destructor stops just the walk, so the routines of this class are stopped here.
    StopRoutine(_coSearch);
    StopRoutine(_coPick);
}

Zuzeze::Common::ForFacility::FoodFacility* StateFacilitySearch::Facility() const
{
    return _cook != nullptr ? _cook->Facility() : nullptr;
}

void StateFacilitySearch::Enter()
{
    _targetQueue.clear();
    Move([this] { Updater(); }, 0.5f);
}

void StateFacilitySearch::Updater()
{
    auto* canteen = Facility();
    if (canteen == nullptr) return;
    int index = 0;
    _targetTable = canteen->SearchTable(index);
    if (index <= WAY_POINT_LAST_TABLE && canteen->WayPoint()) _targetQueue.push_back(canteen->WayPoint());
    // Queued even when empty: table 1 gives way point then table, table 4 gives the table alone,
    // and no table leaves an empty entry that TakeNextTarget later turns into a new search.
    _targetQueue.push_back(_targetTable);
    if (!_targetTable) {
        StopRoutine(_coSearch);
        _coSearch = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Search(Owner(), this));
        return;
    }
    // The destination is unchanged since Enter, so the cook picks where it stands.
    Move([this] { StartPick(); }, 0.0f);
}

engine::Routine StateFacilitySearch::Co_Search(engine::Handle<StaffBase> staff, StateFacilitySearch* state)
{
    for (;;) {
        if (!staff) co_return;
        auto* canteen = state->Facility();
        if (canteen == nullptr) co_return;
        int index = 0;
        // Asks just whether a table waits; the table itself is chosen by the new search that
        // follows the picking.
        if (canteen->SearchTable(index)) break;
        co_await engine::next_frame();
    }
    state->_coSearch = {};
    const Transform pick = staff->ItemPickPos();
    state->Target(pick);
    state->Destination(pick->transform().position());
    state->Move([state] { state->StartPick(); }, 0.0f);
}

void StateFacilitySearch::StartPick()
{
    StopRoutine(_coPick);
    _coPick = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Pick(Owner(), this));
}

engine::Routine StateFacilitySearch::Co_Pick(engine::Handle<StaffBase> staff, StateFacilitySearch* state)
{
    for (;;) {
        if (!staff) co_return;
        if (staff->StackingSystem().IsMaximumStack()) {
            // Emptied first, because TakeNextTarget can change the state, and Exit would then stop
            // the routine it is called from.
            state->_coPick = {};
            state->TakeNextTarget();
            co_return;
        }
        auto* canteen = state->Facility();
        if (canteen == nullptr) co_return;
        engine::Handle<Zuzeze::Common::StackableBase> item = canteen->GetItem();
        while (!item) {
            co_await engine::next_frame();
            if (!staff) co_return;
            // Fetched again after the wait, since the earlier pointer may no longer hold.
            canteen = state->Facility();
            if (canteen == nullptr) co_return;
            item = canteen->GetItem();
        }
        staff->StackingSystem().StackUp(item);
        // Also follows the last item: with room for three and items at hand, they are taken at
        // about 0, 0.35 and 0.7 s, and the full stack is noticed at about 1.05 s.
        co_await engine::wait_seconds(_stackDelay);
    }
}

void StateFacilitySearch::TakeNextTarget()
{
    StaffBase* staff = Staff();
    auto* canteen = Facility();
    if (staff == nullptr || canteen == nullptr) return;
    if (_targetQueue.empty()) {
        // Nothing queued (a full stack before any search): look again.
        staff->SetState(EStaffState::Search, Target(), Destination());
        return;
    }
    const Transform next = _targetQueue.front();
    _targetQueue.pop_front();
    // The test for an empty entry comes first, as it would compare equal to a canteen's unset way
    // point.
    if (next && next == canteen->WayPoint()) {
        Target(next);
        Destination(next->transform().position());
        Move([this] { TakeNextTarget(); }, 0.0f);
        return;
    }
    if (!next) {
        staff->SetState(EStaffState::Search, Target(), Destination());
        return;
    }
    staff->SetState(EStaffState::Work, next, next->transform().position());
}

void StateFacilitySearch::Exit()
{
    StopRoutine(_coSearch);
    StopRoutine(_coPick);
    _targetQueue.clear();
}

}  // namespace Zuzeze::FacilityStaff::State
