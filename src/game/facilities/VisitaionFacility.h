#pragma once
// The visiting room: it serves Visit. Its spawner calls visitors to the
// visitor sides of its seats and, when those are taken, to the waiting
// seats along the wall. A prisoner dropped in the entry zone takes the
// first open seat whose prisoner side is free, else queues; no prisoner
// gets a seat before the room has started its spawner. When a visit ends
// the seat sends its visitor away, one more visitor is called to a waiting
// seat and the first waiting visitor moves up to the freed side.

#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "game/facilities/Facility.h"
#include "game/facilities/VisitorSpawner.h"

namespace Zuzeze::Common::ForFacility {

class VisitationRoomSeat;

/// A seat along the wall where a visitor waits for a free visitor side.
struct VisitationWatingSeatInfo {
    using Transform = engine::Handle<engine::GameObject>;

    explicit VisitationWatingSeatInfo(Transform seat) : _watingSeat_TR(std::move(seat)) {}

    [[nodiscard]] const Transform& TR_WatingSeat() const { return _watingSeat_TR; }
    void SetEmptySeat();
    /// None when in use. Otherwise the seat, claimed by a visitor that is
    /// given (the visitor records it); with none it only reports that the
    /// seat is free. `self` is this seat's own shared handle.
    Transform GetWatingSeat(const std::shared_ptr<VisitationWatingSeatInfo>& self,
                            const engine::Handle<Zuzeze::Visit::Visitor>& visitor);

    Transform _watingSeat_TR;
    bool IsUse = false;
    engine::Handle<Zuzeze::Visit::Visitor> OwnerVisitor;
};

class VisitaionFacility : public Facility {
public:
    VisitaionFacility() = default;
    /// A template copy gets its own waiting seats.
    VisitaionFacility(const VisitaionFacility& other);
    VisitaionFacility& operator=(const VisitaionFacility&) = delete;

    /// The room's start, once: the onboarding flag, the spawner, the seats' delegates.
    void OnStart() override;
    /// A prisoner with the Visit need arrived (the room starts first).
    void TriggerEvent(const PrisonerHandle& prisoner) override;
    void OnShowOnboard() override;
    /// None before the spawner is initialised; else the first seat with a
    /// free prisoner side, recorded by the prisoner and the seat.
    Transform GetPrisonerSeat(const PrisonerHandle& prisoner) override;
    void EnterEvent() override {}
    void ExitEvent() override {}

    /// The spawner's call: visitors for the free visitor sides, then one
    /// waiting seat when the last room seat gave none.
    void RequestSpawnVisitor();
    /// One visitor to the first free waiting seat; nothing when all are taken.
    void GetWatingSeat();
    /// Queues the prisoner without trying a seat (unless queued) and starts
    /// the seat search (the restore of saved prisoners).
    void SpawnTriggerEvent(const PrisonerHandle& prisoner);

    [[nodiscard]] bool IsStart() const { return isStart; }
    [[nodiscard]] Zuzeze::Visit::VisitorSpawner& Spawner() { return _spwaner; }
    [[nodiscard]] const std::vector<std::shared_ptr<VisitationWatingSeatInfo>>& WatingSeats() const
    {
        return _watingSeatsInfo;
    }

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    Zuzeze::Visit::VisitorSpawner _spwaner;
    std::vector<std::shared_ptr<VisitationWatingSeatInfo>> _watingSeatsInfo;
    std::vector<engine::Handle<VisitationRoomSeat>> _visitationRoomSeats;

protected:
    /// A served visitor is not brought back.
    [[nodiscard]] bool _RestoresSaved(EPrisonerCondition need) const override { return need != EPrisonerCondition::None; }
    void _LoadPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need) override;

private:
    bool isStart = false;
};

}  // namespace Zuzeze::Common::ForFacility
