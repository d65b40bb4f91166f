#pragma once
// The facilities whose seats are buildings of their own (the base of the
// playground, the hospital and the mine). A prisoner dropped in the entry zone takes
// the first open seat that has room, else queues. Their onboarding, staff
// and the rest of their service come with each facility.

#include <vector>

#include "engine/Handle.h"
#include "game/facilities/Facility.h"

namespace Zuzeze::Common::ForFacility {

class FacilitySeatBase;

class SeatFacility : public Facility {
public:
    void TriggerEvent(const PrisonerHandle& prisoner) override { EnterFacility(prisoner, WorkState()); }
    void OnShowOnboard() override {}
    /// The first open seat with room; the prisoner records it.
    Transform GetPrisonerSeat(const PrisonerHandle& prisoner) override;
    void EnterEvent() override {}
    void ExitEvent() override {}

    /// The state in which a prisoner is served here.
    [[nodiscard]] virtual EPrisonerState WorkState() const = 0;

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    std::vector<engine::Handle<FacilitySeatBase>> _seats;

protected:
    /// A served prisoner waits in the facility's follow zone.
    void JoinFollowZone(const PrisonerHandle& prisoner);
};

}  // namespace Zuzeze::Common::ForFacility
