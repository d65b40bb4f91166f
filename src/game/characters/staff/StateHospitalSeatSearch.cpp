/*
 * Sends the doctor to a randomly chosen occupied bed, or waits until there is one. Updater decides
 * between PickSpot and Co_Search, and both can lead back to it, so the beds are read afresh at
 * each step instead of being kept. A pick ends the search through SetState.
 */
#include "game/characters/staff/StateHospitalSeatSearch.h"

#include <vector>

#include "engine/math/Random.h"
#include "engine/Runtime.h"
#include "game/characters/staff/HospitalStaff.h"
#include "game/facilities/UseFacility.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::FacilityStaff::State {

StateHospitalSeatSearch::StateHospitalSeatSearch(HospitalStaff* staff) : StaffStateBase(staff), _doctor(staff) {}

StateHospitalSeatSearch::~StateHospitalSeatSearch() { StopRoutine(_coSearch); }

Zuzeze::Common::ForFacility::UseFacility* StateHospitalSeatSearch::Facility() const
{
    return _doctor != nullptr ? _doctor->Facility() : nullptr;
}

void StateHospitalSeatSearch::Enter()
{
    Move([this] { Updater(); }, 0.5f);
}

void StateHospitalSeatSearch::Updater()
{
    auto* hospital = Facility();
    if (hospital == nullptr) return;
    if (!hospital->SearchUseSeat().empty()) {
        // The destination has not changed, so this is no new walk, and the turn of 0 leads
        // straight on to PickSpot.
        Move([this] { PickSpot(); }, 0.0f);
        return;
    }
    StopRoutine(_coSearch);
    _coSearch = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Search(Owner(), this));
}

void StateHospitalSeatSearch::PickSpot()
{
    StaffBase* staff = Staff();
    auto* hospital = Facility();
    if (staff == nullptr || hospital == nullptr) return;
    // Read again: the bed may have been left during the walk.
    const std::vector<Transform> spots = hospital->SearchUseSeat();
    if (spots.empty()) {
        Updater();
        return;
    }
    // The empty list has returned above, so the range holds at least one index.
    const int pick = engine::random().range_int(0, static_cast<int>(spots.size()));
    _tempTF = spots[static_cast<std::size_t>(pick)];
    staff->SetState(EStaffState::Work, _tempTF, _tempTF->transform().position());
}

engine::Routine StateHospitalSeatSearch::Co_Search(engine::Handle<StaffBase> staff, StateHospitalSeatSearch* state)
{
    for (;;) {
        // The staff is tested before the state is touched, because the staff owns the state.
        if (!staff) co_return;
        auto* hospital = state->Facility();
        if (hospital == nullptr) co_return;
        if (!hospital->SearchUseSeat().empty()) break;
        co_await engine::next_frame();
    }
    state->_coSearch = {};
    const Transform home = staff->SpawnTr();
    state->Target(home);
    state->Destination(home->transform().position());
    // Goes back to Updater and not to PickSpot: if the bed is left again during the walk home or
    // the half-second turn, the doctor simply waits once more.
    state->Move([state] { state->Updater(); }, 0.5f);
}

void StateHospitalSeatSearch::Exit() { StopRoutine(_coSearch); }

}  // namespace Zuzeze::FacilityStaff::State
