#include "game/facilities/ServiceSeats.h"

#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/facilities/FacilityRestore.h"
#include "game/facilities/Ore.h"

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

void HospitalSeat::_LoadSeatPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition /*need*/, const Transform& place)
{
    WorkAt(prisoner, place, EPrisonerState::Sick);
}

void MineSeatEx::_LoadSeatPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need, const Transform& place)
{
    if (!place) return;
    if (need != EPrisonerCondition::None) {
        MineSeat::_LoadSeatPrisoner(prisoner, need, place);
        return;
    }
    RestoreServed(*prisoner, EPrisonerCondition::Mining, EPrisonerCondition::Release_Mining);
    prisoner->transform().set_position(place->transform().position());
    prisoner->SetCurrentState(EPrisonerState::Mining, place, place->transform().position());
    if (Ore* ore = Info().Ore()) ore->SetOreEmpty();
}

}  // namespace Zuzeze::Common::ForFacility
