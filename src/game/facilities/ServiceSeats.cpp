/*
 * Lets one prisoner claim a seat's single spot, frees it again, and places prisoners at their
 * work.
 */
#include "game/facilities/ServiceSeats.h"

#include "game/characters/PrisonerBase.h"

namespace Zuzeze::Common::ForFacility {

namespace {

using Zuzeze::Prisoner::EPrisonerState;

}  // namespace

FacilitySeatBase::Transform SpotSeat::CheckUseSeat(const PrisonerHandle& prisoner)
{
    if (!_isOpendTable || _isUseSeat) return {};
    // The claim is made even for an empty prisoner; only the registration below needs one.
    _isUseSeat = true;
    _target = prisoner;
    if (prisoner) AddPrisoner(prisoner);
    return Spot();
}

void SpotSeat::ReleaseSeat(const Transform& /*seat*/, Zuzeze::Prisoner::EPrisonerType /*type*/,
                           const PrisonerHandle& prisoner)
{
    // Frees the spot without comparing the prisoner with _target, so the caller has to pass the
    // one who holds it.
    _isUseSeat = false;
    _target = {};
    RemovePrisoner(prisoner);
}

void SpotSeat::WorkAt(const PrisonerHandle& prisoner, const Transform& place, EPrisonerState state, bool enter)
{
    if (!prisoner || !place) return;
    // Moves the prisoner before the state change, so the state starts with him already at the
    // place.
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

}  // namespace Zuzeze::Common::ForFacility
