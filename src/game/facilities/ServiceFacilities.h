#pragma once
// The facilities whose seats are buildings of their own (the base of the
// playground, the hospital and the mine, and the visiting room, as far as
// its arrivals and its saved prisoners go). A prisoner dropped in the entry zone takes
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

class VisitaionFacility : public SeatFacility {
public:
    [[nodiscard]] EPrisonerState WorkState() const override { return EPrisonerState::Visit; }
    /// As every seat facility's; the seat also records the prisoner for the talk.
    Transform GetPrisonerSeat(const PrisonerHandle& prisoner) override;
    /// Queues the prisoner without trying a seat (unless queued) and starts
    /// the seat search.
    void SpawnTriggerEvent(const PrisonerHandle& prisoner);

protected:
    /// A served visitor is not brought back.
    [[nodiscard]] bool _RestoresSaved(EPrisonerCondition need) const override { return need != EPrisonerCondition::None; }
    void _LoadPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need) override;
};

}  // namespace Zuzeze::Common::ForFacility
