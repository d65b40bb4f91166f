#pragma once
// The playground: it serves Health. A prisoner dropped in its entry zone
// takes the first open, free station in the stations' order, else queues;
// at the station it exercises (its Health state) and then waits for pick-up
// in the playground's follow zone, or at the station for the stations that
// keep their prisoner.

#include <vector>

#include "engine/Handle.h"
#include "game/facilities/Facility.h"

namespace Zuzeze::Common::ForFacility {

class PlayGroundSeat;

class PlayGroundFacility : public Facility {
public:
    /// The follow zone among the playground's children; its onboarding flag.
    void OnStart() override;
    void TriggerEvent(const PrisonerHandle& prisoner) override;
    void OnShowOnboard() override;
    /// The first open, free station; the prisoner records it.
    Transform GetPrisonerSeat(const PrisonerHandle& prisoner) override;
    /// The queue's and the follow zone's, then the prisoners at stations
    /// that are not saved on their own (opened with the playground, without
    /// a platform of their own): they come back queued for a station.
    [[nodiscard]] std::vector<PrisonerHandle> GetPrisonersInPlatform() const override;
    void EnterEvent() override {}
    void ExitEvent() override {}

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    std::vector<engine::Handle<PlayGroundSeat>> _tables;

protected:
    /// A waiting player comes back to the entry; a served one waits in the
    /// follow zone, not listed for the jailers.
    void _LoadPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need) override;
};

}  // namespace Zuzeze::Common::ForFacility
