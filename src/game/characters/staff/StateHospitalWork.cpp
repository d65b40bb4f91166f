/*
 * Keeps the doctor treating and moving from bed to bed until no bed is occupied. Updater chooses
 * the next bed first, then Co_Treat plays the action at the present spot, and the walk to the
 * chosen bed follows and ends in Updater again. _tempTF carries the last pick from round to round.
 */
#include "game/characters/staff/StateHospitalWork.h"

#include <vector>

#include "engine/Runtime.h"
#include "engine/math/Random.h"
#include "game/characters/staff/HospitalStaff.h"
#include "game/facilities/UseFacility.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::FacilityStaff::State {

namespace {

using EMove = Zuzeze::Character::CharacterBase::EState;

}  // namespace

StateHospitalWork::StateHospitalWork(HospitalStaff* staff) : StaffStateBase(staff), _doctor(staff) {}

StateHospitalWork::~StateHospitalWork() { StopRoutine(_coTreat); }

Zuzeze::Common::ForFacility::UseFacility* StateHospitalWork::Facility() const
{
    return _doctor != nullptr ? _doctor->Facility() : nullptr;
}

void StateHospitalWork::Enter()
{
    Move(
        [this] {
            // The first pick after arriving may be the bed it stands at.
            _tempTF = {};
            Updater();
        },
        0.5f);
}

void StateHospitalWork::Updater()
{
    StaffBase* staff = Staff();
    auto* hospital = Facility();
    if (staff == nullptr || hospital == nullptr) return;
    staff->CurrentState(EMove::IDLE);
    std::vector<Transform> spots = hospital->SearchUseSeat();
    if (spots.empty()) {
        const Transform home = staff->SpawnTr();
        staff->SetState(EStaffState::Search, home, home->transform().position());
        return;
    }
    Transform chosen;
    // Each pass removes the last pick or ends the loop. With beds A and B and A picked last,
    // drawing A erases it and B is taken; with A alone the list runs empty and chosen stays unset.
    while (!spots.empty()) {
        const auto i = static_cast<std::size_t>(engine::random().range_int(0, static_cast<int>(spots.size())));
        if (spots[i] == _tempTF) {
            spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        chosen = spots[i];
        break;
    }
    Target(chosen);
    if (chosen) _tempTF = chosen;
    // With nothing chosen, Target() falls back to the staff's own object, so the destination is
    // where it stands.
    Destination(Target()->transform().position());
    StopRoutine(_coTreat);
    _coTreat = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Treat(Owner(), this));
}

engine::Routine StateHospitalWork::Co_Treat(engine::Handle<StaffBase> staff, StateHospitalWork* state)
{
    if (!staff) co_return;
    staff->AnimationSetBool(StaffAnimations::ANIM_IS_ACTION, true);
    co_await engine::wait_seconds(ANIM_DELAY);
    if (!staff) co_return;
    staff->AnimationSetBool(StaffAnimations::ANIM_IS_ACTION, false);
    // Emptied so that the next Updater does not stop a routine that has already ended.
    state->_coTreat = {};
    state->Move([state] { state->Updater(); }, 0.5f);
}

void StateHospitalWork::Exit()
{
    StopRoutine(_coTreat);
    if (StaffBase* staff = Staff()) {
        staff->CurrentState(EMove::MOVE);
        // A treatment stopped halfway does not reach its own reset of the flag.
        staff->AnimationSetBool(StaffAnimations::ANIM_IS_ACTION, false);
    }
}

}  // namespace Zuzeze::FacilityStaff::State
