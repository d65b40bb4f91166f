/*
 * Sets up the cook's two states, facility search and work, and hands out the canteen it serves.
 */
#include "game/characters/staff/RestaurantStaff.h"

#include <memory>

#include "game/characters/staff/StateFacilitySearch.h"
#include "game/characters/staff/StateWork.h"
#include "game/facilities/FoodFacility.h"

namespace Zuzeze::FacilityStaff {

// Gives null for an empty handle, which callers have to expect.
Zuzeze::Common::ForFacility::FoodFacility* RestaurantStaff::Facility() const { return _facility ? _facility.get() : nullptr; }

void RestaurantStaff::RegistDicinoary()
{
    FsmArray.value.push_back(std::make_unique<State::StateFacilitySearch>(this));
    FsmArray.value.push_back(std::make_unique<State::StateWork>(this));
    BuildDictionary();
}

void RestaurantStaff::visit_refs(engine::RefVisitor& v)
{
    // The base visits its own references; this class adds only the canteen.
    StaffBase::visit_refs(v);
    v(_facility);
}

}  // namespace Zuzeze::FacilityStaff
