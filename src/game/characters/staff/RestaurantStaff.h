#pragma once
// The canteen's cook: it fills its stack from the canteen's counter pile and
// carries the food to the tables that wait for it, through the canteen's way
// point for the first three tables.

#include "engine/Handle.h"
#include "game/characters/staff/StaffBase.h"

namespace Zuzeze::Common::ForFacility {
class FoodFacility;
}

namespace Zuzeze::FacilityStaff {

class RestaurantStaff : public StaffBase {
public:
    [[nodiscard]] Zuzeze::Common::ForFacility::FoodFacility* Facility() const;

    void visit_refs(engine::RefVisitor& v) override;

    /// Set in the template.
    engine::Handle<Zuzeze::Common::ForFacility::FoodFacility> _facility;

protected:
    void RegistDicinoary() override;
};

}  // namespace Zuzeze::FacilityStaff
