#pragma once
// The hospital's doctor: it walks from one occupied bed's nurse point to
// another and treats there.

#include "engine/Handle.h"
#include "game/characters/staff/StaffBase.h"

namespace Zuzeze::Common::ForFacility {
class UseFacility;
}

namespace Zuzeze::FacilityStaff {

class HospitalStaff : public StaffBase {
public:
    [[nodiscard]] Zuzeze::Common::ForFacility::UseFacility* Facility() const;

    void visit_refs(engine::RefVisitor& v) override;

    /// Set in the template.
    engine::Handle<Zuzeze::Common::ForFacility::UseFacility> _facility;

protected:
    void RegistDicinoary() override;
};

}  // namespace Zuzeze::FacilityStaff
