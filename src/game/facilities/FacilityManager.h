#pragma once
// The facilities of the stage, as far as the game scene and the follower
// trains use them: the per-stage start, the refresh and the indicators of the
// facility view, the need the indicator points at, and the occupancy count of
// a need. The facilities and the need draw come with the prisoner flow; until
// then each call is recorded and the indicator's need is what a test scripts
// (None otherwise). State belongs to the current runtime.

#include "game/characters/EPrisonerCondition.h"
#include "game/ui/EIndicateType.h"

namespace Zuzeze::Common::ForFacility {

class FacilityManager {
public:
    static void Initialize();
    static void RefreshFacilityView();
    /// The need of the facility the HUD indicator points at.
    [[nodiscard]] static Zuzeze::Prisoner::EPrisonerCondition IndicatorCondition();
    static void HideIndicator(Zuzeze::UI::EIndicateType type);
    /// One more prisoner counted under the need.
    static void AddFacilityPrisoner(Zuzeze::Prisoner::EPrisonerCondition condition);

    static void SetIndicatorConditionForTests(Zuzeze::Prisoner::EPrisonerCondition condition);

    FacilityManager() = delete;
};

}  // namespace Zuzeze::Common::ForFacility
