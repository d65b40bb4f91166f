#pragma once
// The mine: it serves Mining. A prisoner dropped in its entry zone takes the
// first open, free rock seat (in the seats' order) and mines there, else
// queues. A served miner waits in the mine's follow zone, the ore sale
// place's, to be led back to its cell. Its onboarding asks the warden to
// bring a prisoner and to put it to work.

#include <vector>

#include "engine/Handle.h"
#include "game/facilities/Facility.h"

namespace Zuzeze::Common::ForFacility {

class MineSeat;

class MineFacility : public Facility {
public:
    static constexpr const char* PICK_UP = "Pick up the prisoner for the mine";
    static constexpr const char* PUT_PRISONR = "Put the prisoner to work in the mine";

    /// The follow zone among the mine's children (else the one the template
    /// gave) and the onboarding flag.
    void OnStart() override;
    void TriggerEvent(const PrisonerHandle& prisoner) override { EnterFacility(prisoner, EPrisonerState::Mining); }
    void OnShowOnboard() override;
    /// The first open seat with room; the prisoner records it.
    Transform GetPrisonerSeat(const PrisonerHandle& prisoner) override;
    /// The queue's and the follow zone's, then the miners at seats that are
    /// not saved on their own (seats opened with the mine).
    [[nodiscard]] std::vector<PrisonerHandle> GetPrisonersInPlatform() const override;
    void EnterEvent() override {}
    void ExitEvent() override {}

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    std::vector<engine::Handle<MineSeat>> _tables;

protected:
    /// A miner comes back to the entry; a served one waits in the follow zone.
    void _LoadPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need) override;
};

}  // namespace Zuzeze::Common::ForFacility
