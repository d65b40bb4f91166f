#pragma once
// A facility's first-use guide step: it points the player at a prisoner
// with the facility's need and at the facility, and is done when such a
// prisoner reaches the facility. The guide's arrows come with the
// onboarding sequencer; this form keeps the step and its clear callback,
// and the facility reports the arrival that completes it.

#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/characters/EPrisonerCondition.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Onboard {

class FacilityOnBoard {
public:
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;
    using ClearCallback = std::function<void(const PrisonerHandle&)>;

    FacilityOnBoard(Zuzeze::Prisoner::EPrisonerCondition condition, std::optional<std::string> searchText,
                    std::optional<std::string> targetText);

    /// Starts the step towards `facility`; `clear` runs once with the
    /// prisoner that completes it.
    void GetTarget(const engine::Handle<engine::GameObject>& facility, ClearCallback clear);
    /// A prisoner with the step's need reached the facility: the step is done.
    void Complete(const PrisonerHandle& prisoner);

    [[nodiscard]] bool IsRunning() const { return _isRunning; }
    [[nodiscard]] Zuzeze::Prisoner::EPrisonerCondition Condition() const { return _condition; }
    [[nodiscard]] const std::optional<std::string>& SearchText() const { return _searchText; }
    [[nodiscard]] const std::optional<std::string>& TargetText() const { return _targetText; }

private:
    Zuzeze::Prisoner::EPrisonerCondition _condition;
    std::optional<std::string> _searchText;
    std::optional<std::string> _targetText;
    engine::Handle<engine::GameObject> _facility;
    ClearCallback _clear;
    bool _isRunning = false;
};

}  // namespace Zuzeze::Onboard
