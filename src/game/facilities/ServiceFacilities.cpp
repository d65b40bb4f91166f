/*
 * Finds a prisoner a seat among separate seat buildings and passes served prisoners to a follow
 * zone.
 */
#include "game/facilities/ServiceFacilities.h"

#include <algorithm>

#include "game/characters/PrisonerBase.h"
#include "game/facilities/FacilityRestore.h"
#include "game/facilities/FacilitySeatBase.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/VisitationRoomSeat.h"
#include "game/facilities/WatingLine.h"

namespace Zuzeze::Common::ForFacility {

Facility::Transform SeatFacility::GetPrisonerSeat(const PrisonerHandle& prisoner)
{
    if (!prisoner) return {};
    for (const engine::Handle<FacilitySeatBase>& seat : _seats) {
        if (!seat) continue;
        // A seat accepts by returning a place, which ends the search, so list order decides which
        // seat is tried first.
        if (const Transform place = seat->CheckUseSeat(prisoner)) {
            prisoner->GetFacilitySeat(seat);
            return place;
        }
    }
    return {};
}

void SeatFacility::JoinFollowZone(const PrisonerHandle& prisoner)
{
    // Does nothing when no zone is set or the object lacks a FollowZone component.
    if (!_followZone) return;
    if (FollowZone* zone = _followZone->get<FollowZone>()) zone->RegistPrisoner(prisoner);
}

void SeatFacility::visit_refs(engine::RefVisitor& v)
{
    Facility::visit_refs(v);
    for (auto& seat : _seats) v(seat);
}

}  // namespace Zuzeze::Common::ForFacility
