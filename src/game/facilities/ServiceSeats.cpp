#include "game/facilities/ServiceSeats.h"

#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/facilities/FacilityRestore.h"

namespace Zuzeze::Common::ForFacility {

namespace {

using DefaultAni = Zuzeze::Prisoner::PrisonerAnimations::DefaultAni;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;

}  // namespace

FacilitySeatBase::Transform SpotSeat::CheckUseSeat(const PrisonerHandle& prisoner)
{
    if (!_isOpendTable || _isUseSeat) return {};
    _isUseSeat = true;
    _target = prisoner;
    if (prisoner) AddPrisoner(prisoner);
    return Spot();
}

void SpotSeat::ReleaseSeat(const Transform& /*seat*/, Zuzeze::Prisoner::EPrisonerType /*type*/,
                           const PrisonerHandle& prisoner)
{
    _isUseSeat = false;
    _target = {};
    RemovePrisoner(prisoner);
}

void SpotSeat::WorkAt(const PrisonerHandle& prisoner, const Transform& place, EPrisonerState state, bool enter)
{
    if (!prisoner || !place) return;
    prisoner->transform().set_position(place->transform().position());
    if (enter) {
        prisoner->ChangeFSM(state, place, place->transform().position());
    } else {
        prisoner->SetCurrentState(state, place, place->transform().position());
    }
}

void SpotSeat::visit_refs(engine::RefVisitor& v)
{
    FacilitySeatBase::visit_refs(v);
    v(_seatTR);
    v(_target);
}

void PlayGroundSeat::_LoadSeatPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need, const Transform& place)
{
    if (!place) return;
    if (need == EPrisonerCondition::None) {
        prisoner->AnimatorController().AnimatorSetTrigger(DefaultAni::UPPER_BODY_TYPE);
        prisoner->AnimatorController().SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, DefaultAni::UPPER_IDLE);
    }
    WorkAt(prisoner, place, EPrisonerState::Health);
}

void PlayGroundSeatEx::_LoadSeatPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need, const Transform& place)
{
    if (!place) return;
    if (need != EPrisonerCondition::None) {
        WorkAt(prisoner, place, EPrisonerState::Health);
        return;
    }
    RestoreServed(*prisoner, EPrisonerCondition::Health, EPrisonerCondition::Release_Health);
    WorkAt(prisoner, place, EPrisonerState::Health, false);
}

void VisitationRoomSeat::_LoadSeatPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need,
                                           const Transform& place)
{
    if (!place) return;
    if (need != EPrisonerCondition::None && need != EPrisonerCondition::Room) {
        WorkAt(prisoner, place, EPrisonerState::Visit);
        return;
    }
    RestoreServed(*prisoner, EPrisonerCondition::Visit, EPrisonerCondition::Release_Visit);
    prisoner->AnimatorController().AnimatorSetBool(ANIM_IS_SIT, true);
    WorkAt(prisoner, place, EPrisonerState::Visit, false);
}

}  // namespace Zuzeze::Common::ForFacility
