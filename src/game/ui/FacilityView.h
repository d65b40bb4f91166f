#pragma once
// The HUD's off-screen indicators of the facilities: one points at the
// facility where the most served prisoners wait, once at least three do;
// the other at the release desk's experience pile, once it holds enough and
// the indicator is switched on ("IS_EXP_IC", "EXP_IC_AT"). A hidden
// indicator is looked for once per interval, the first look one interval
// after its check starts; a shown one has no check running and stays until
// its reason goes: the facility indicator in the frame its facility has
// nobody waiting, the experience one when the facility manager hides it.
// Hiding or refreshing starts the checks again. Made once from
// "UI/FacilityView" and kept across stages.
//
// An entry remembers the need of the facility it shows, not the manager's
// record itself: records move when the manager registers more facilities.

#include <map>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector2.h"
#include "framework/util/BehaviourBase.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/ui/EIndicateType.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace Zuzeze::UI::IndicatorSystem {
class IndicatorView;
}  // namespace Zuzeze::UI::IndicatorSystem

namespace Zuzeze::UI {

class FacilityView : public Kavendro::Util::BehaviourBase {
public:
    /// The fewest waiting prisoners worth the facility indicator.
    static constexpr int MINIMUM_INDICATOR_COUNT = 3;
    static constexpr const char* NO_VIEW = "인디케이터 뷰가 생성되지 않았습니다. 생성 후 사용하여주세요";

    struct IndicatorInfo {
        EIndicateType IndicateType = EIndicateType::None;
        engine::Handle<IndicatorSystem::IndicatorView> IndicatorView;
        /// The need of the record the indicator shows, while it shows one.
        std::optional<Zuzeze::Prisoner::EPrisonerCondition> DataInfo;
        engine::RoutineHandle CoIndicatorVisible;
    };

    /// Reads the experience switches and starts the check of every entry
    /// that has none running; `indicatorCoolTime` seconds between looks.
    void Init(float indicatorCoolTime);
    /// Hides every indicator and starts its check again.
    void Refresh();
    /// Hides one indicator, clears it and starts its check again.
    void HideIndicator(EIndicateType type);
    /// The indicator of that kind, or none.
    [[nodiscard]] IndicatorSystem::IndicatorView* GetIndicatorView(EIndicateType type) const;

    [[nodiscard]] float Interval() const { return _indicatorCoolTime; }
    [[nodiscard]] bool IsChecking(EIndicateType type) const;
    [[nodiscard]] const IndicatorInfo* Info(EIndicateType type) const;
    [[nodiscard]] bool UseExpIndicator() const { return _useExpIndicator; }
    [[nodiscard]] int MinIndicateCount() const { return _minIndicateCount; }

    void update() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    std::vector<IndicatorInfo> _indicatorInfo;

private:
    IndicatorInfo* Find(EIndicateType type);
    void VisibleIndicator(EIndicateType type);
    void StopCheck(IndicatorInfo& info);
    static engine::Routine Co_FacilityIndicator(engine::Handle<FacilityView> self);
    static engine::Routine Co_ExpIndicator(engine::Handle<FacilityView> self);
    /// One look; true when the indicator now shows.
    bool LookFacility(IndicatorInfo& info);
    bool LookExp(IndicatorInfo& info);
    [[nodiscard]] engine::Vector2 ScreenSize() const;

    std::map<EIndicateType, std::size_t> _indicatorInfoDict;
    engine::Handle<engine::UiRect> _rtf;
    float _indicatorCoolTime = 0.0f;
    bool _useExpIndicator = false;
    int _minIndicateCount = 0;
};

}  // namespace Zuzeze::UI
