#pragma once
// The game's vocabulary of analytics events: one operation per event, each
// building the event's name and parameters and handing them to one of the
// router's delegators (custom events for almost all, the funnel for the
// tutorial steps, design events for the upgrade screens, the stage family
// for the first start of each prison). Custom events carry a text, an
// integer and a double list, in the orders below; a list an event does not
// use is passed as absent, and no custom event asks for a server copy.
// Each call is also written to the call journal with its arguments, which
// is how the callers' tests read what the game reported.
//
// Once-only marks live in the preferences under "ah_" + the event key (value
// 1, never removed) and in a set for the run; they are not flushed here.
// Main thread only; the set belongs to the current runtime.

#include <string>

#include "game/world/ECurrnecyType.h"

namespace Zuzeze::Analytics {

class AnalyticsHelper {
public:
    static constexpr const char* MAIN_CATEGORY_ENTER_UPGRADE = "EnterUpgrade";
    static constexpr const char* MAIN_CATEGORY_UPGRADE = "Upgrade";
    static constexpr const char* SUB_CATEGORY_FIRST_ENTER = "FirstEnter";
    static constexpr const char* SUB_CATEGORY_AFTER_SECOND = "AfterSecond";
    /// Prefix of the once-only marks in the preferences.
    static constexpr const char* KEY_PREFIX = "ah_";

    /// Sent as its name.
    enum class EUpgradeCategory : int { Player = 0, Worker = 1 };
    /// Sent as its number.
    enum class EAdType : int { Unknown = -1, Interstitial = 0, Reward = 1 };
    /// Sent as its name.
    enum class ERewardLocation : int { LevelUp = 0, RV_MoneyPack = 1 };
    /// Sent as its name.
    enum class ESocialMediaType : int { YOUTUBE = 0, INSTAGRAM = 1, TIKTOK = 2, MAX = 3 };

    // --- once-only marks --------------------------------------------------------
    /// Neither sent in this run nor stored; a stored key joins the run's set.
    [[nodiscard]] static bool IsFirstEvent(const std::string& eventKey);
    /// Stores "ah_" + key = 1 and remembers the key, once.
    static void CompletedSendingEvent(const std::string& eventKey);

    // --- stage, funnel and design events -------------------------------------------
    /// The stage family's one-number start, once per stage and installation
    /// ("start_stage_" + stage).
    static void SendStageOpenEvent(int stage);
    /// Funnel Tutorial/Start: "Firstopen" for level 1, else "Level" + at least two digits.
    static void SendLevelUpEvent(int level);
    /// Funnel Tutorial/Start "Play": the opening cinematic of the first prison was closed.
    static void SendCloseNarrative();
    /// ("EnterUpgrade", "FirstEnter" the first time on this installation,
    /// "AfterSecond" after, the category's name).
    static void SendShowUpgradeCategoryEvent(EUpgradeCategory category);
    /// ("Upgrade", the tab's and kind's names joined, the new level).
    static void SendUpgradeEvent(const std::string& upgradeType, int level);

    // --- custom events ------------------------------------------------------------------
    /// "Level_Upgrade"; `totalPlayTime` is not sent (the device total is).
    static void SendLevelUpUserCurrentData(int userMap, int userLevel, int groupID, int currentUserCash,
                                           int totalUserCash, long long totalPlayTime, int total_rv_count,
                                           int total_is_count, int unlocked_floors, bool ispaid);
    /// "Purchase".
    static void SendPurchaseObject(int purchaseType, const std::string& purchaseId, Zuzeze::ECurrnecyType currency,
                                   int cost, int currentMoney, int stage, int userLevel, int objectDataGroup,
                                   int completedSteps, bool hasPurchased);
    /// "Character_Upgrade".
    static void SendCharacterUpgrade(int characterType, int upgradeType, int costType, int price, int currentUserCash,
                                     int userMap, int userLevel, int groupID);
    /// "Reward".
    static void SendRewardComplete(int currencyType, int rewardAmount, const std::string& rewardLocation,
                                   int currentUserCash, int beforeUserCash);
    static void SendRewardComplete(int currencyType, int rewardAmount, ERewardLocation rewardLocation,
                                   int currentUserCash, int beforeUserCash);
    /// "AD" after a rewarded video or an interstitial.
    static void SendReturnToInGameAfterRewardVideo(EAdType adType, const std::string& placement, int watchedCount,
                                                   int stage, int level, int levelDataGroup, double totalPlayTime);
    /// "AD" for a free reward (no video).
    static void SendFreeRewardComplete(const std::string& placement, int stage, int level);
    /// "Stage": the gate to the next prison was bought; `totalPlayTime` is
    /// not sent (the device total is).
    static void SendNextStagePlacePurchase(int nextStage, int totalPlayTime, int totalRewardVideo, int totalInterstitial);
    /// "Building_Upgrade".
    static void SendBuildingUpgradeCompleted(int groupId, int indexOfLevel);
    /// "No_Ads".
    static void SendNoAds(bool icon_click, const std::string& button_click, bool complete);
    /// "Option" with "sns_click".
    static void SendClickedSocialMediaOption(ESocialMediaType snsType);
    static void SendClickedSocialMediaOption(int snsType);
    /// "sns_reward" with "snstype".
    static void SendRewardedSocialMediaOption(ESocialMediaType snsType);
    static void SendRewardedSocialMediaOption(int snsType);
    /// "Map_Status"; the cash is not sent.
    static void SendDailyFirstLoginStatus(int stage, int userLevel, double totalPlaySeconds, int cash);
    /// "Appstart".
    static void SendAppStartStatus(int stageMaxLevel, int cohort, int cohortPlay, double totalPlaySeconds,
                                   int sessionCount, bool sound, int cash);
    /// "RV_Funnel" with the placement.
    static void SendRewardVideoFunnel(const std::string& placement, int step, int userMap, int userLevel);
    /// "RV_Funnel" of the data-sharing consent, with the entry point.
    static void SendBrightDataFunnel(int stepAction, const std::string& entryPoint, int userMap, int userLevel);
    /// "BlockerEvent_Start": a prison event of `type` started.
    static void SendBlockerEventStart(int stage, int userLevel, int type);
    /// "BlockerEvent_End": a prison event of `type` was cleared.
    static void SendBlockerEventEnd(int stage, int userLevel, int type);
    /// "BlockerEvent_End" with "step": a break-out was lost (1: a prisoner
    /// escaped, 2: the cell was repaired).
    static void SendBlockerEventFail(int stage, int userLevel, int step);
    /// "Worldmap_Funnel".
    static void SendWorldmap_Funnel(int step, int userLevel);
    /// "Sound" with status_change and user_map: the player switched the music.
    static void SendSound(bool isOn, int stage);
    /// "Complete_mission": a stage-progress reward was claimed.
    static void SendCompleteMisstion(int user_map, int user_level, int unlocked_floors, int reward_id);
    /// "Compass"; nothing in the game sends it.
    static void SendUseCompass(int userMap, int userLevel);
    /// The "Option" event of SendClickedSocialMediaOption; nothing in the game sends it.
    static void SendAppOpenAds(ESocialMediaType snsType);

    [[nodiscard]] static const char* ToString(EUpgradeCategory value);
    [[nodiscard]] static const char* ToString(ERewardLocation value);
    /// "" for a number that is no kind.
    [[nodiscard]] static const char* ToString(ESocialMediaType value);

    AnalyticsHelper() = delete;
};

}  // namespace Zuzeze::Analytics
