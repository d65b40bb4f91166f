#pragma once
// The HUD's off-screen indicators of the facilities: one points at the
// facility whose served prisoners wait longest in number, one at the release
// desk while its experience pile holds enough. Every `interval` seconds a
// hidden indicator asks the facility manager whether there is something to
// show; a shown one stays until hidden (the warden took the prisoners, or
// the pile), which clears it and starts its check again. Made once from
// "UI/FacilityView" and kept across stages.

#include <array>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "framework/util/BehaviourBase.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/ui/EIndicateType.h"

namespace Zuzeze::UI {

/// One indicator: what it points at and, for the experience, the amount.
class FacilityIndicatorView : public Kavendro::Util::BehaviourBase {
public:
    void Show(Zuzeze::Prisoner::EPrisonerCondition condition, std::int32_t count);
    void Hide();
    [[nodiscard]] bool IsShown() const { return game_object().active_self(); }
    [[nodiscard]] Zuzeze::Prisoner::EPrisonerCondition Condition() const { return _condition; }

    EIndicateType _type = EIndicateType::None;
    /// The amount the indicator shows; the facility manager sets it for the experience.
    std::int32_t waitCount = 0;

private:
    Zuzeze::Prisoner::EPrisonerCondition _condition = Zuzeze::Prisoner::EPrisonerCondition::None;
};

class FacilityView : public Kavendro::Util::BehaviourBase {
public:
    /// The fewest waiting prisoners, or experience, worth an indicator.
    static constexpr std::int32_t MIN_COUNT = 1;

    /// Starts the checks, one every `interval` seconds (0 or less: every frame).
    void Init(float interval);
    /// Hides every indicator and starts the checks again.
    void Refresh();
    /// Hides one indicator, clears it and starts its check again.
    void HideIndicator(EIndicateType type);
    /// The indicator of that kind, or none.
    [[nodiscard]] FacilityIndicatorView* GetIndicatorView(EIndicateType type) const;
    [[nodiscard]] float Interval() const { return _interval; }
    [[nodiscard]] bool IsChecking(EIndicateType type) const;

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    engine::Handle<FacilityIndicatorView> _facilityIndicator;
    engine::Handle<FacilityIndicatorView> _expIndicator;

private:
    void StartCheck(EIndicateType type);
    static engine::Routine Co_Check(engine::Handle<FacilityView> self, EIndicateType type);
    [[nodiscard]] static std::size_t Slot(EIndicateType type) { return type == EIndicateType::Exp ? 1 : 0; }

    float _interval = 0.0f;
    bool _isInit = false;
    std::array<engine::RoutineHandle, 2> _coCheck;
};

}  // namespace Zuzeze::UI
