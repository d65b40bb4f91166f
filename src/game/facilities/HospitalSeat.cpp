/*
 * Puts a saved patient back at its place in the Sick state whatever need was saved, and passes the
 * nurse point on to the reference visitor.
 */
#include "game/facilities/HospitalSeat.h"

#include "game/characters/EPrisonerState.h"

namespace Zuzeze::Common::ForFacility {

void HospitalSeat::_LoadSeatPrisoner(const PrisonerHandle& prisoner, Zuzeze::Prisoner::EPrisonerCondition /*need*/,
                                     const Transform& place)
{
    WorkAt(prisoner, place, Zuzeze::Prisoner::EPrisonerState::Sick);
}

void HospitalSeat::visit_refs(engine::RefVisitor& v)
{
    SpotSeat::visit_refs(v);
    v(_nursePoint);
}

}  // namespace Zuzeze::Common::ForFacility
