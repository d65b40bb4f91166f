#pragma once
// The facilities of the stage, as far as the game scene, the follower trains
// and the money piles use them: the per-stage start over the stage's facility
// rows (the reward data by building id and the occupancy share by need), the
// refresh and the indicators of the facility view, the need the indicator
// points at, the occupancy count of a need and the reward of one service.
// Opening facilities, the need draw and the view come with the prisoner flow;
// until then those calls are recorded and the indicator's need is what a
// test scripts (None otherwise). State belongs to the current runtime.

#include <cstdint>
#include <utility>

#include "game/characters/EPrisonerCondition.h"
#include "game/characters/EPrisonerType.h"
#include "game/ui/EIndicateType.h"

namespace Zuzeze::Common::ForFacility {

class FacilityManager {
public:
    /// One stage row's rewards and actions, keyed by the row's object id.
    struct Data {
        std::int32_t RewardType = 0;
        std::int32_t RewardValue = 0;
        std::int32_t ActionCount_Min = 0;
        std::int32_t ActionCount_Max = 0;
        std::int32_t ActionWeight = 0;
        std::int32_t VipRewardValue = 0;
        std::int32_t VipActionWeight = 0;
    };

    /// Rebuilds the rows of the current stage: the i-th row of the stage's
    /// facility group takes the i-th need of Arrest, Release, Mining,
    /// Hungry, Health, Sick, Visit.
    static void Initialize();
    static void RefreshFacilityView();
    /// The need of the facility the HUD indicator points at.
    [[nodiscard]] static Zuzeze::Prisoner::EPrisonerCondition IndicatorCondition();
    static void HideIndicator(Zuzeze::UI::EIndicateType type);
    /// One more prisoner counted under the need.
    static void AddFacilityPrisoner(Zuzeze::Prisoner::EPrisonerCondition condition);
    /// The same; a first count of Release also raises the stage's saved
    /// release count.
    static void AddFacilityPrisoner(Zuzeze::Prisoner::EPrisonerCondition condition, bool isFirst);
    /// One fewer; never below 0 (logged).
    static void RemoveFacilityPrisoner(Zuzeze::Prisoner::EPrisonerCondition condition);
    /// A prisoner restored with that need: the facility's onboarding shows
    /// if it was never cleared (facilities come later: only recorded).
    static void FacilityConditioning(Zuzeze::Prisoner::EPrisonerCondition condition);
    /// One more served prisoner waiting at the need's facility.
    static void AddFacilityReleaseCount(Zuzeze::Prisoner::EPrisonerCondition condition);
    [[nodiscard]] static std::int32_t FacilityPrisonerCount(Zuzeze::Prisoner::EPrisonerCondition condition);
    [[nodiscard]] static std::int32_t FacilityReleaseCount(Zuzeze::Prisoner::EPrisonerCondition condition);

    /// The next need of a prisoner in its cell; None while no facility is
    /// open (none can open yet: the need a test scripts).
    [[nodiscard]] static Zuzeze::Prisoner::EPrisonerCondition GetFacilityCondition();
    /// Whether any facility is open: a need, or None.
    [[nodiscard]] static Zuzeze::Prisoner::EPrisonerCondition GetConditon();
    /// Whether one more prisoner may hold the need (yes, unless a test
    /// scripts a refusal).
    [[nodiscard]] static bool TryFacilityShare(Zuzeze::Prisoner::EPrisonerCondition condition);
    /// The services a prisoner takes, both ends included.
    [[nodiscard]] static std::pair<std::int32_t, std::int32_t> FacilityActionCount();

    static void SetOpenedConditionForTests(Zuzeze::Prisoner::EPrisonerCondition condition);
    static void SetShareForTests(bool accept);
    static void SetActionCountForTests(std::int32_t min, std::int32_t max);

    static void SetIndicatorConditionForTests(Zuzeze::Prisoner::EPrisonerCondition condition);

    /// The value one served prisoner of that kind leaves; 0, logged, for an
    /// id without a row.
    [[nodiscard]] static std::int32_t GetFacilityRewardData(std::int32_t objectId, Zuzeze::Prisoner::EPrisonerType type);
    /// The currency kind (an ECurrnecyType value) of the id's row; 0, logged,
    /// for an id without a row.
    [[nodiscard]] static std::int32_t GetFacilityRewardType(std::int32_t objectId);
    /// The sheet share of a need; -1 when the stage has no row for it.
    [[nodiscard]] static std::int32_t OccupancyShare(Zuzeze::Prisoner::EPrisonerCondition condition);
    /// The stage's saved release count, read at Initialize.
    [[nodiscard]] static std::int32_t GetReleaseCount();

    FacilityManager() = delete;
};

}  // namespace Zuzeze::Common::ForFacility
