#pragma once
// A facility's first-use guide step: it points the player at a prisoner
// with the facility's need until he is picked up, then at the facility
// until he is delivered. The search runs from the moment the facility
// starts the step, on the stage-wide routine host, so it keeps the arrow
// and the text on the next such prisoner even while another step plays;
// when the prisoner held gets another need first, it searches anew. The
// facility also reports a prisoner of its need arriving, which completes
// the step.

#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/progression/IOnboard.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Onboard {

class FacilityOnBoard : public IOnboard {
public:
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;
    using ClearCallback = std::function<void(const PrisonerHandle&)>;

    static constexpr int CHECK_MINIMUM_STAGE = 1;
    static constexpr const char* PICK_UP = "Pick up the prisoner for the mine";
    static constexpr const char* PUT_PRISONR = "Put the prisoner to work in the mine";
    static constexpr const char* PICK_PRISONR = "Pick up the prisoner";
    static constexpr const char* PUT_CELL = "Put the prisoner in the cell";

    FacilityOnBoard(Zuzeze::Prisoner::EPrisonerCondition condition, std::optional<std::string> searchText,
                    std::optional<std::string> targetText);
    FacilityOnBoard(const FacilityOnBoard&) = delete;
    FacilityOnBoard& operator=(const FacilityOnBoard&) = delete;
    ~FacilityOnBoard() override;

    /// Starts the step towards `facility`; `clear` runs with the prisoner
    /// delivered (none when the step closed without one).
    void GetTarget(const engine::Handle<engine::GameObject>& facility, ClearCallback clear);
    /// A prisoner with the step's need reached the facility: the step is done.
    void Complete(const PrisonerHandle& prisoner);

    [[nodiscard]] bool IsRunning() const { return _isRunning; }
    [[nodiscard]] Zuzeze::Prisoner::EPrisonerCondition Condition() const { return _facilityCondition; }
    [[nodiscard]] const std::optional<std::string>& SearchText() const { return _strSearchPrisoner; }
    [[nodiscard]] const std::optional<std::string>& TargetText() const { return _strTargetPrisoner; }
    /// The prisoner the step points at now; none while it searches.
    [[nodiscard]] const PrisonerHandle& TargetPrisoner() const { return _targetPrisoner; }

    [[nodiscard]] EOnboardType OnboardType() const override { return EOnboardType::Tracking; }
    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] int PurchaseCost() const override { return 0; }
    [[nodiscard]] bool IsPriority() const override { return true; }
    [[nodiscard]] bool IsMostPriority() const override { return false; }
    void Show() override;
    void Release() override;
    [[nodiscard]] engine::compat::Event<>& TryShowEvent() override { return _tryShowEvent; }

private:
    void TryShow();
    void StopRoutine();
    void StartRoutine(engine::Routine routine);
    /// Closes the step and runs the callback with `prisoner`.
    void Clear(const PrisonerHandle& prisoner);
    engine::Routine Co_Search();
    engine::Routine Co_Delivery();

    Zuzeze::Prisoner::EPrisonerCondition _facilityCondition;
    std::optional<std::string> _strSearchPrisoner;
    std::optional<std::string> _strTargetPrisoner;
    engine::Handle<engine::GameObject> _target;
    engine::Handle<engine::GameObject> _endPointTR;
    PrisonerHandle _targetPrisoner;
    ClearCallback _clearCallback;
    engine::RoutineHandle _coOnBoard;
    bool _hasRoutine = false;
    /// Counts the routines started; a routine replaced by a newer one stops.
    int _generation = 0;
    bool isShow = false;
    bool _isRunning = false;
    engine::compat::Event<> _tryShowEvent;
};

}  // namespace Zuzeze::Onboard
