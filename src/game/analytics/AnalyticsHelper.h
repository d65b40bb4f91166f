#pragma once
// The game's analytics events, as far as the game scene and the purchase
// loop send them. Each
// call is recorded with its arguments; sending to the outside services comes
// with the analytics pipeline.

#include <string>

#include "game/world/ECurrnecyType.h"

namespace Zuzeze::Analytics {

class AnalyticsHelper {
public:
    enum class EAdType : int { Unknown = -1, Interstitial = 0, Reward = 1 };

    /// "RV_Funnel" with step, user_map, user_level and Ad_placement.
    static void SendRewardVideoFunnel(const std::string& placement, int step, int userMap, int userLevel);
    /// "AD" for a free reward: Ad_placement, user_map and user_level.
    static void SendFreeRewardComplete(const std::string& placement, int stage, int level);
    /// "AD" after a rewarded video: Ad_placement, Ad_type, user_map,
    /// user_level, Ad_view_count, user_level_data_group_ID and totalplaytime.
    static void SendReturnToInGameAfterRewardVideo(EAdType adType, const std::string& placement, int watchedCount,
                                                   int stage, int level, int levelDataGroup, double totalPlayTime);
    /// "start_stage_{0}"; the pipeline sends it only the first time per stage.
    static void SendStageOpenEvent(int stage);
    /// "Map_Status"; the cash is not sent.
    static void SendDailyFirstLoginStatus(int stage, int userLevel, double totalPlaySeconds, int cash);
    /// "Appstart".
    static void SendAppStartStatus(int stageMaxLevel, int cohort, int cohortPlay, double totalPlaySeconds,
                                   int sessionCount, bool sound, int cash);
    /// The purchase event of a building.
    static void SendPurchaseObject(int purchaseType, const std::string& purchaseId, Zuzeze::ECurrnecyType currency,
                                   int cost, int currentMoney, int stage, int userLevel, int objectDataGroup,
                                   int completedSteps, bool hasPurchased);
    /// "Building_Upgrade".
    static void SendBuildingUpgradeCompleted(int groupId, int indexOfLevel);
    /// "Worldmap_Funnel".
    static void SendWorldmap_Funnel(int step, int userLevel);
    /// The opening cinematic of the first prison was closed.
    static void SendCloseNarrative();
    /// The gate to the next prison was bought.
    static void SendNextStagePlacePurchase(int nextStage, int totalPlayTime, int totalRewardVideo, int totalInterstitial);
    /// "Sound" with status_change and user_map: the player switched the music.
    static void SendSound(bool isOn, int stage);
    /// A prison event of `type` started.
    static void SendBlockerEventStart(int stage, int userLevel, int type);
    /// A prison event of `type` was cleared.
    static void SendBlockerEventEnd(int stage, int userLevel, int type);
    /// A break-out was lost at `step` (1: a prisoner escaped, 2: the cell was repaired).
    static void SendBlockerEventFail(int stage, int userLevel, int step);

    /// "Level_Upgrade".
    static void SendLevelUpUserCurrentData(int userMap, int userLevel, int groupID, int currentUserCash,
                                           int totalUserCash, long long totalPlayTime, int total_rv_count,
                                           int total_is_count, int unlocked_floors, bool ispaid);
    /// "Reward".
    static void SendRewardComplete(int currencyType, int rewardAmount, const std::string& rewardLocation,
                                   int currentUserCash, int beforeUserCash);
    /// "Complete_mission": a stage-progress reward was claimed.
    static void SendCompleteMisstion(int user_map, int user_level, int unlocked_floors, int reward_id);
    /// "RV_Funnel" of the data-sharing consent: "step", "user_map",
    /// "user_level" and the string "entry_point".
    static void SendBrightFunnel(int step, int userMap, int userLevel, const std::string& entryPoint);
    /// "sns_reward": a social item's one-time reward was paid; "snstype".
    static void SendSnsReward(const std::string& snsType);
    /// "Option": a social item was clicked; "sns_click".
    static void SendSnsClick(const std::string& snsType);

    enum class EUpgradeCategory : int { Player = 0, Worker = 1 };
    /// "Upgrade": the upgrade's name (category and type) and the new level.
    static void SendUpgradeEvent(const std::string& upgradeType, int level);
    /// "Character_Upgrade".
    static void SendCharacterUpgrade(int characterType, int upgradeType, int costType, int price, int currentUserCash,
                                     int userMap, int userLevel, int groupID);
    /// "EnterUpgrade": "FirstEnter" the first time a tab opens in this run, "AfterSecond" after.
    static void SendShowUpgradeCategoryEvent(EUpgradeCategory category);

    AnalyticsHelper() = delete;
};

}  // namespace Zuzeze::Analytics
