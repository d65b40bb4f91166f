#pragma once
// The hospital: it serves Sick. A sick prisoner dropped in its entry zone
// takes the first open free bed and lies down there, else queues. Its
// doctor walks between the nurse points of the taken beds, which the
// hospital lists for it.

#include <vector>

#include "engine/Handle.h"
#include "game/facilities/Facility.h"

namespace Zuzeze::Common::ForFacility {

class HospitalSeat;

class UseFacility : public Facility {
public:
    /// Takes the hospital's onboarding flag.
    void OnStart() override;
    void TriggerEvent(const PrisonerHandle& prisoner) override { EnterFacility(prisoner, EPrisonerState::Sick); }
    void OnShowOnboard() override;
    /// The first open bed that is free, in array order; the prisoner records it.
    Transform GetPrisonerSeat(const PrisonerHandle& prisoner) override;
    void EnterEvent() override {}
    void ExitEvent() override {}

    /// A new list of the nurse points of the taken beds, in bed order; a
    /// bed without one is left out.
    [[nodiscard]] std::vector<Transform> SearchUseSeat() const;

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    std::vector<engine::Handle<HospitalSeat>> _tables;

protected:
    /// Every saved patient, served or not, arrives again.
    void _LoadPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need) override;
};

}  // namespace Zuzeze::Common::ForFacility
