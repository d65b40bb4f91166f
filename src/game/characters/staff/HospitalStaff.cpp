/*
 * Sets up the doctor's two states, seat search and work, and gives out its facility.
 */
#include "game/characters/staff/HospitalStaff.h"

#include <memory>

#include "game/characters/staff/StateHospitalSeatSearch.h"
#include "game/characters/staff/StateHospitalWork.h"
#include "game/facilities/UseFacility.h"

namespace Zuzeze::FacilityStaff {

// Null when the handle is empty, so callers have to check.
Zuzeze::Common::ForFacility::UseFacility* HospitalStaff::Facility() const { return _facility ? _facility.get() : nullptr; }

void HospitalStaff::RegistDicinoary()
{
    FsmArray.value.push_back(std::make_unique<State::StateHospitalSeatSearch>(this));
    FsmArray.value.push_back(std::make_unique<State::StateHospitalWork>(this));
    BuildDictionary();
}

void HospitalStaff::visit_refs(engine::RefVisitor& v)
{
    // Without this call the references held by the base would be left unvisited.
    StaffBase::visit_refs(v);
    v(_facility);
}

}  // namespace Zuzeze::FacilityStaff
