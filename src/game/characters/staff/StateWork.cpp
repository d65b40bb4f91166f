/*
 * Takes the cook from table to table while it has food, then sends it back to Search. Each round
 * starts in Updater, which asks for a waiting table, walks the first leg and lets the callback
 * queue up the second before Enter closes the loop.
 */
#include "game/characters/staff/StateWork.h"

#include "game/characters/staff/RestaurantStaff.h"
#include "game/characters/staff/StateFacilitySearch.h"
#include "game/facilities/FoodFacility.h"

namespace Zuzeze::FacilityStaff::State {

namespace {

using EMove = Zuzeze::Character::CharacterBase::EState;

}  // namespace

// Its walks all run through CoMove, which the base destructor stops.
StateWork::StateWork(RestaurantStaff* staff) : StaffStateBase(staff), _cook(staff) {}

Zuzeze::Common::ForFacility::FoodFacility* StateWork::Facility() const
{
    return _cook != nullptr ? _cook->Facility() : nullptr;
}

void StateWork::Enter()
{
    Move([this] { Updater(); }, 0.5f);
}

void StateWork::Updater()
{
    StaffBase* staff = Staff();
    auto* canteen = Facility();
    if (staff == nullptr || canteen == nullptr) return;
    staff->CurrentState(EMove::IDLE);
    int index = 0;
    const Transform table = canteen->SearchTable(index);
    if (index <= StateFacilitySearch::WAY_POINT_LAST_TABLE && canteen->WayPoint()) {
        _targetQueue.push_back(canteen->WayPoint());
    }
    if (staff->StackingSystem().CurrentCount() == 0 || !table) {
        // A way point is walked to before the search begins; without one the destination stays,
        // and the cook just turns before leaving.
        if (!_targetQueue.empty()) {
            const Transform next = _targetQueue.front();
            _targetQueue.pop_front();
            if (next) Destination(next->transform().position());
        }
        Move(
            [staff] {
                const Transform home = staff->SpawnTr();
                staff->SetState(EStaffState::Search, home, home->transform().position());
            },
            0.5f);
        return;
    }
    _targetQueue.push_back(table);
    // For table 1 with a way point the queue is way point, table: this leg goes to the way point,
    // and the callback takes the table for Enter to walk to. For table 4 this leg reaches the
    // table and Enter adds the half-second turn.
    const Transform next = _targetQueue.front();
    _targetQueue.pop_front();
    Target(next);
    if (next) Destination(next->transform().position());
    Move(
        [this] {
            if (!_targetQueue.empty()) {
                const Transform following = _targetQueue.front();
                _targetQueue.pop_front();
                if (following) Destination(following->transform().position());
            }
            Enter();
        },
        0.0f);
}

void StateWork::Exit()
{
    if (StaffBase* staff = Staff()) staff->CurrentState(EMove::MOVE);
    _targetQueue.clear();
}

}  // namespace Zuzeze::FacilityStaff::State
