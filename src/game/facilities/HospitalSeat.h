#pragma once
// A hospital bed: one prisoner at a time lies on it. A prisoner claims it
// when it is open and free and frees it when it gets up; while it is taken
// its nurse point is where the hospital's doctor stands to treat.

#include "engine/Handle.h"
#include "game/facilities/ServiceSeats.h"

namespace Zuzeze::Common::ForFacility {

class HospitalSeat : public SpotSeat {
public:
    /// Where the doctor stands; none when the bed has no such point.
    [[nodiscard]] const Transform& NursePoint() const { return _nursePoint; }

    void visit_refs(engine::RefVisitor& v) override;

    /// Set in the template.
    Transform _nursePoint;

protected:
    /// A saved patient, served or not, lies down again; its need stays.
    void _LoadSeatPrisoner(const PrisonerHandle& prisoner, Zuzeze::Prisoner::EPrisonerCondition need,
                           const Transform& place) override;
};

}  // namespace Zuzeze::Common::ForFacility
