#pragma once
// A building that serves one prisoner need. Prisoners dropped in its entry
// zone take a free seat, or queue on its waiting line in arrival order; the
// first in the queue looks for a seat once per frame (one search at a time
// per facility), and when it gets one the rest move up one spot. The
// building's prisoner list is the queue. A served prisoner waits at its
// seat, or in the facility's follow zone, to be led back to its cell.
//
// The kinds give the work state, the seat claim, the onboarding values and
// how saved prisoners come back.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "engine/ui/Sprite.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/characters/EPrisonerState.h"
#include "game/facilities/IFacilityInfo.h"
#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Onboard {
class FacilityOnBoard;
class FacilityReleaseOnBoard;
}  // namespace Zuzeze::Onboard

namespace Zuzeze::Common {
class PrisonerStatusTrigger;
class WatingLine;
}  // namespace Zuzeze::Common

namespace Zuzeze::Common::ForFacility {

class Facility : public Zuzeze::Building::BuildingBase, public IFacilityInfo {
public:
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;
    using EPrisonerCondition = Zuzeze::Prisoner::EPrisonerCondition;
    using EPrisonerState = Zuzeze::Prisoner::EPrisonerState;

    static constexpr const char* ANIM_IS_ON = "IsOn";

    Facility();
    Facility(const Facility& other);
    Facility& operator=(const Facility&) = delete;
    ~Facility() override;

    /// The queue starts empty, the need registers, the entry zone reports here.
    void OnInit() override;
    /// The queue, then the follow zone's prisoners that are not queued;
    /// none before the facility opened.
    [[nodiscard]] std::vector<PrisonerHandle> GetPrisonersInPlatform() const override;
    /// Restores `prisonerAmount` saved prisoners of this facility.
    void LoadPrisoner(int prisonerCondition, int prisonerAmount) override;

    // --- IFacilityInfo -----------------------------------------------------------------
    [[nodiscard]] std::shared_ptr<engine::Sprite> Thumnail() const override { return _thumnail; }
    [[nodiscard]] Transform TR_Indicator() const override { return _indicatorTR; }
    [[nodiscard]] Transform OBJ_IndicatorArrow() const override { return _indicatorArrow; }
    [[nodiscard]] bool IsClearOnboard() const override { return IsClearOnboardFacility; }
    void ShowOnboard() override;

    // --- the kinds --------------------------------------------------------------------
    /// A prisoner of the facility's need entered the entry zone.
    virtual void TriggerEvent(const PrisonerHandle& prisoner) = 0;
    virtual void OnShowOnboard() = 0;
    /// Claims a seat for the prisoner: where it goes, or none.
    virtual Transform GetPrisonerSeat(const PrisonerHandle& prisoner) = 0;

    // --- the queue ----------------------------------------------------------------------
    /// Starts the seat search unless one runs.
    void WatingSeat(EPrisonerState state);
    /// The first queued prisoner takes `seat`; the rest move up.
    void WatingAction(const Transform& seat, EPrisonerState state);
    /// Every queued prisoner walks to its spot again; a new search starts.
    void UpdateWatingLine(EPrisonerState state);

    [[nodiscard]] PrisonerHandle FirstTarget() const;
    [[nodiscard]] const std::vector<PrisonerHandle>& PrisonerList() const { return _prisoners; }
    [[nodiscard]] bool IsWating() const { return _coWating.running(); }
    [[nodiscard]] EPrisonerCondition RecoveryType() const { return _recoveryTypeBuilding; }
    [[nodiscard]] Transform SpawnPoint() const { return _trPrisonerSpawn ? _trPrisonerSpawn : game_object_handle(); }
    [[nodiscard]] Zuzeze::Onboard::FacilityOnBoard* Onboard() const { return _onboard.get(); }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template -----------------------------------------------------------
    Transform _trPrisonerSpawn;
    bool IsClearOnboardFacility = false;
    std::shared_ptr<engine::Sprite> _thumnail;
    Transform _indicatorTR;
    Transform _indicatorArrow;
    EPrisonerCondition _recoveryTypeBuilding = EPrisonerCondition::None;
    engine::Handle<Zuzeze::Common::PrisonerStatusTrigger> _statusCollider;
    engine::Handle<Zuzeze::Common::WatingLine> _waitingLine;
    engine::Handle<Zuzeze::Onboard::FacilityReleaseOnBoard> _releaseOnboard;

protected:
    /// One kind's onboarding: its per-stage flags, need and texts.
    struct OnboardValues {
        bool (*isDone)();
        void (*setDone)(bool);
        EPrisonerCondition condition;
        std::optional<std::string> searchText;
        std::optional<std::string> targetText;
        bool (*isReturnDone)();
    };

    /// The arrival of every kind: a seat and the work state, else the queue.
    void EnterFacility(const PrisonerHandle& prisoner, EPrisonerState workState);
    /// The facility's onboarding with the kind's values.
    void StartOnboard(const OnboardValues& values);
    /// The kind's part of one restore, after the prisoner was spawned at the
    /// spawn point, given its need, counted and given its initial need.
    virtual void _LoadPrisoner(const PrisonerHandle& /*prisoner*/, EPrisonerCondition /*need*/) {}
    /// Whether saved prisoners with this need come back at all.
    [[nodiscard]] virtual bool _RestoresSaved(EPrisonerCondition /*need*/) const { return true; }

    bool _isOpened = false;

private:
    static engine::Routine Co_Wating(engine::Handle<Facility> self, EPrisonerState state);

    engine::RoutineHandle _coWating;
    engine::compat::EventToken _triggerToken;
    std::unique_ptr<Zuzeze::Onboard::FacilityOnBoard> _onboard;
};

}  // namespace Zuzeze::Common::ForFacility
