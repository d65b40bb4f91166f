#pragma once
// The guide step that asks the player to take a facility's first served
// prisoner back to a cell, once per facility type and stage. The facility
// hands the prisoner over when its own first-use step completes; the step
// points at the facility's waiting line until he is served and waits to
// be led, then at a free bed while he follows the warden. Each facility
// type keeps its own done mark, so one facility's return does not skip
// another's.

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "framework/util/BehaviourBase.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/progression/IOnboard.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Onboard {

class FacilityReleaseOnBoard : public Kavendro::Util::BehaviourBase, public IOnboard {
public:
    enum class FacilityType : int { None = 0, Mine = 1, Food = 2, PlayGround = 3, Use = 4, Visitation = 5, Max = 6 };
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;

    static constexpr int CHECK_MINIMUM_STAGE = 1;
    static constexpr const char* OB_PICPUP_PRISONER = "Pick up the prisoner";
    static constexpr const char* OB_PUT_CELL = "Put the prisoner in the cell";

    /// Keeps an existing prisoner and starts the search unless it runs.
    void CheckReleaseTarget(const PrisonerHandle& prisoner);

    /// Whether the return of this facility type is done on this stage
    /// (a type without a mark never is).
    [[nodiscard]] bool IsTypeDone() const;

    [[nodiscard]] const PrisonerHandle& Target() const { return _targetPrisoner; }
    [[nodiscard]] bool IsStarted() const { return _coOnBoard.running(); }

    [[nodiscard]] EOnboardType OnboardType() const override { return EOnboardType::Tracking; }
    [[nodiscard]] std::string Name() const override { return "FacilityReleaseOnboard"; }
    [[nodiscard]] int PurchaseCost() const override { return 0; }
    [[nodiscard]] bool IsPriority() const override { return true; }
    [[nodiscard]] bool IsMostPriority() const override { return false; }
    void Show() override;
    void Release() override;
    [[nodiscard]] engine::compat::Event<>& TryShowEvent() override { return _tryShowEvent; }

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // Set in the scene.
    engine::Handle<engine::GameObject> _watingLineTR;
    Zuzeze::Prisoner::EPrisonerCondition _targetConditon = Zuzeze::Prisoner::EPrisonerCondition::None;
    Zuzeze::Prisoner::EPrisonerCondition _releaseCondition = Zuzeze::Prisoner::EPrisonerCondition::None;
    FacilityType _facilityType = FacilityType::None;

private:
    void PlayOnboard();
    void StoreTypeDone();
    engine::Routine Co_Search();
    engine::Routine Co_Return();

    PrisonerHandle _targetPrisoner;
    engine::RoutineHandle _coOnBoard;
    engine::compat::Event<> _tryShowEvent;
};

}  // namespace Zuzeze::Onboard
