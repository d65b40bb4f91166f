#pragma once
// The registry that ties the prisoners' needs to the facilities of the
// current stage. Initialize rebuilds it from the stage's facility rows (the
// reward data by building id, the occupancy share by need); facilities then
// register as the world builds them: the need first (the facility's OnInit),
// then the weight, the action-count range and the kind (its platform). It
// draws a prisoner's next need by weight among the opened facilities, sends
// the first prisoner after an opening to the facility opened last, accepts a
// need by the share of prisoners that may hold it at once, counts prisoners
// per need and the served ones waiting to be led back, hands the rewards to
// the money piles and owns the HUD indicator view.
//
// The last opened need, the action-count range, the total share, the
// indicator's need, counts reported before their facility registered and
// the view outlive Initialize; everything belongs to the current runtime.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/characters/EPrisonerType.h"
#include "game/facilities/EFacility.h"
#include "game/ui/EIndicateType.h"

namespace Zuzeze::UI {
class FacilityView;
}

namespace Zuzeze::Common {
class IAutomatedInfo;
}

namespace Zuzeze::Common::ForFacility {

class IFacilityInfo;

class FacilityManager {
public:
    /// Below this user level (included) the mine's remote cap applies.
    static constexpr int REMOTE_CHECK_LEVEL = 2;
    /// A mine cap below 0 means no cap.
    static constexpr int REMOTE_CHECK_VALUE = -1;
    /// The needs the stage's rows stand for, in row order.
    static constexpr Zuzeze::Prisoner::EPrisonerCondition ROW_NEEDS[] = {
        Zuzeze::Prisoner::EPrisonerCondition::Arrest, Zuzeze::Prisoner::EPrisonerCondition::Release,
        Zuzeze::Prisoner::EPrisonerCondition::Mining, Zuzeze::Prisoner::EPrisonerCondition::Hungry,
        Zuzeze::Prisoner::EPrisonerCondition::Health, Zuzeze::Prisoner::EPrisonerCondition::Sick,
        Zuzeze::Prisoner::EPrisonerCondition::Visit,
    };
    static constexpr const char* VIEW_PATH = "UI/FacilityView";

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

    /// Prisoners holding a need, from the accepted draw until their pick-up
    /// after the service, and the share of the prison that may.
    struct Occupancy {
        std::int32_t Count = 0;
        std::int32_t Share = 0;
        Zuzeze::Prisoner::EPrisonerCondition Condition = Zuzeze::Prisoner::EPrisonerCondition::None;
    };

    /// A registered facility or the release desk, with its served prisoners
    /// waiting to be picked up.
    struct Info {
        std::int32_t ReleaseCount = 0;
        Zuzeze::Prisoner::EPrisonerCondition Condition = Zuzeze::Prisoner::EPrisonerCondition::None;
        engine::Handle<Kavendro::Util::BehaviourBase> Owner;
        engine::Handle<Kavendro::Util::BehaviourBase> Release;

        /// The facility, or none (the release desk's entry, or a facility gone).
        [[nodiscard]] IFacilityInfo* OwnerFacility() const;
        [[nodiscard]] Zuzeze::Common::IAutomatedInfo* ReleaseFacility() const;
        /// The release desk's experience pile; 0 without a desk.
        [[nodiscard]] std::int32_t CurrencyCount() const;
    };

    /// Rebuilds the rows of the current stage: the i-th kept row takes the
    /// i-th need of ROW_NEEDS; rows past the seventh are left out with one
    /// error line.
    static void Initialize();
    static void RefreshFacilityView();
    [[nodiscard]] static engine::Handle<Zuzeze::UI::FacilityView> View();

    // --- opening ------------------------------------------------------------------------
    /// A facility serving `condition` opened; `facility` is its IFacilityInfo.
    static void AddFacilityCondition(Zuzeze::Prisoner::EPrisonerCondition condition,
                                     const engine::Handle<Kavendro::Util::BehaviourBase>& facility);
    /// The release desk (an IAutomatedInfo) under its need; once.
    static void AddAutomatedCondition(Zuzeze::Prisoner::EPrisonerCondition condition,
                                      const engine::Handle<Kavendro::Util::BehaviourBase>& desk);
    static void AddWeightFacility(std::int32_t objectId);
    /// The prison's action-count range from now on: the id's row.
    static void GetFacilityActionCount(std::int32_t objectId);
    static void AddFacility(EFacility type, std::int32_t objectId);
    [[nodiscard]] static EFacility GetEFacility(Zuzeze::Prisoner::EPrisonerCondition condition);

    // --- draws --------------------------------------------------------------------------
    /// The next need of a prisoner in its cell; None while nothing is open.
    [[nodiscard]] static Zuzeze::Prisoner::EPrisonerCondition GetFacilityCondition();
    /// A weighted draw without the first-use rule; None while nothing is open.
    [[nodiscard]] static Zuzeze::Prisoner::EPrisonerCondition GetConditon();
    /// Whether one more prisoner may hold the need.
    [[nodiscard]] static bool TryFacilityShare(Zuzeze::Prisoner::EPrisonerCondition condition);
    /// The services a prisoner takes, both ends included.
    [[nodiscard]] static std::pair<std::int32_t, std::int32_t> FacilityActionCount();
    /// A prisoner restored with that need: the facility's onboarding shows
    /// if it was never cleared.
    static void FacilityConditioning(Zuzeze::Prisoner::EPrisonerCondition condition);

    // --- counts -------------------------------------------------------------------------
    /// One more prisoner counted under the need.
    static void AddFacilityPrisoner(Zuzeze::Prisoner::EPrisonerCondition condition);
    /// The same; a first count of Release also raises the stage's saved
    /// release count.
    static void AddFacilityPrisoner(Zuzeze::Prisoner::EPrisonerCondition condition, bool isFirst);
    /// One fewer; never below 0 (logged).
    static void RemoveFacilityPrisoner(Zuzeze::Prisoner::EPrisonerCondition condition);
    /// One more served prisoner waiting at the need's facility; kept aside
    /// until the facility registers when it has not yet.
    static void AddFacilityReleaseCount(Zuzeze::Prisoner::EPrisonerCondition condition);
    static void RemoveFacilityReleaseCount(Zuzeze::Prisoner::EPrisonerCondition condition);
    [[nodiscard]] static std::int32_t FacilityPrisonerCount(Zuzeze::Prisoner::EPrisonerCondition condition);
    [[nodiscard]] static std::int32_t FacilityReleaseCount(Zuzeze::Prisoner::EPrisonerCondition condition);

    // --- HUD indicator ------------------------------------------------------------------
    /// The need of the facility the HUD indicator points at.
    [[nodiscard]] static Zuzeze::Prisoner::EPrisonerCondition IndicatorCondition();
    /// The facility with most served prisoners waiting (at least `minimum`);
    /// the first registered wins a tie; none below the minimum.
    [[nodiscard]] static const Info* MostFacilityWatingInfoCount(std::int32_t minimum);
    /// The release desk when its pile holds at least `minimum`.
    [[nodiscard]] static const Info* GetExpInfo(std::int32_t minimum);
    static void UpdateExpCount();
    static void HideIndicator(Zuzeze::UI::EIndicateType type);

    // --- rewards and queries ------------------------------------------------------------
    /// The value one served prisoner of that kind leaves; 0, logged, for an
    /// id without a row.
    [[nodiscard]] static std::int32_t GetFacilityRewardData(std::int32_t objectId, Zuzeze::Prisoner::EPrisonerType type);
    /// The currency kind (an ECurrnecyType value) of the id's row; 0, logged,
    /// for an id without a row.
    [[nodiscard]] static std::int32_t GetFacilityRewardType(std::int32_t objectId);
    /// The building id of the opened facility of that kind; 0, logged, when none.
    [[nodiscard]] static std::int32_t GetFacilityID(EFacility type);
    /// The sheet share of a need; -1 when the stage has no row for it.
    [[nodiscard]] static std::int32_t OccupancyShare(Zuzeze::Prisoner::EPrisonerCondition condition);
    [[nodiscard]] static float TotalFacilityShare();
    [[nodiscard]] static const std::vector<std::int32_t>& FacilityWeightList();
    [[nodiscard]] static int OpendFacilityCount();
    /// The stage's saved release count, read at Initialize.
    [[nodiscard]] static std::int32_t GetReleaseCount();

    FacilityManager() = delete;
};

}  // namespace Zuzeze::Common::ForFacility
