#pragma once
// The stage-progress rewards: which ones have been claimed (the encoded file
// "Complete_Reward", one file for every stage), the reward states of a
// stage at a progress, the claim itself and the four boost reward popups
// it opens. A claim is for good: money goes into the purse of the reward
// type's stage, a boost through the buff manager. State belongs to the
// current runtime.
//
// A boost reward whose popup template is missing stays claimable: the claim
// logs the missing popup and grants nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/boosts/EBuffType.h"

namespace Zuzeze::RV {
class IPopup_Reward;
}

namespace Zuzeze::WorldMap {

class WorldProgressRewardData {
public:
    static constexpr const char* FILE_NAME = "Complete_Reward";
    static constexpr const char* KEY_PATH = FILE_NAME;
    static constexpr const char* POPUP_PREFAB_ROOT_PATH = "RVPlatform";
    static constexpr const char* VEHICLE_REWARD_POPUP = "VehicleRewardPopup";
    static constexpr const char* PLAYER_CAPACITY_REWARD_POPUP = "PlayerCapacityRewardPopup";
    static constexpr const char* WORKER_SPEED_REWARD_POPUP = "WorkerSpeedRewardPopup";
    static constexpr const char* GUARD_REWARD_POPUP = "GuardRewardPopup";
    /// The money types: 2 pays stage 1, 9 to 12 pay the stage type - 7.
    static constexpr std::array<int, 5> MONEY_TYPES = {2, 9, 10, 11, 12};
    /// Seconds of a guard reward; its amount is the number of charges.
    static constexpr float GUARD_DURATION = 9999.0f;
    static constexpr float MIN_TO_SEC = 60.0f;

    static constexpr const char* NOT_FOUND = "Complete_Reward.json을 발견하지 못했습니다.";
    static constexpr const char* PARSE_FAIL = "Complete_Reward.json 파싱 실패";

    /// Load, then the popups.
    static void Init();

    [[nodiscard]] static bool IsRewarded(int rewardId);
    /// Some row of the stage (-1: the current one) is unclaimed and reached at `progress` (0..1).
    [[nodiscard]] static bool HasReward(float progress, int stage = -1);
    /// One state per row in threshold order: 1 claimed, 0 claimable, -1 below its threshold.
    [[nodiscard]] static std::vector<int> CurrnentRewardState(float progress, int stage = -1);

    /// Claims: a claimed reward only calls `done`; money is paid at once; a
    /// boost opens its popup, whose receive button claims it. `done` is kept
    /// and called by every later claim until another one replaces it.
    static void GetReward(int rewardId, std::function<void()> done);
    /// The reward's popup without its reward button (boosts only).
    static void ShowRewardInfo(int rewardId, std::function<void()> done);
    /// Records and saves the claim, refreshes the map, calls the done
    /// callback, reports the claim, then grants.
    static void OnReceiveReward(int rewardId);
    static void OnReceiveRewardPlayerSpeedUp(int rewardId);
    static void OnReceiveRewardPlayerCapacityUp(int rewardId);
    static void OnReceiveRewardWorkerSpeedUp(int rewardId);
    static void OnReceiveRewardPrisonEventGuard(int rewardId);

    /// Marks the reward claimed and saves the file.
    static void SetRegistRewarded(int rewardId);
    /// The whole file; false when the file store could not write.
    static bool Save();
    static void Load();
    static void PopupGenererate();
    /// The strength a boost reward grants.
    [[nodiscard]] static float GetRewardAmount(Buff::EBuffType type);
    /// The boost of a reward type (3 to 6); -1 for any other.
    [[nodiscard]] static int RewardTypeToBuffType(int rewardType);
    static void ActiveBuff() {}

    [[nodiscard]] static bool IsMoneyType(int rewardType);
    /// The file's text as the next Save writes it (before encoding).
    [[nodiscard]] static std::string SaveText();
    /// The popup registered for a reward type; null when none.
    [[nodiscard]] static RV::IPopup_Reward* RewardPopup(int rewardType);

    WorldProgressRewardData() = delete;
};

}  // namespace Zuzeze::WorldMap
