#include "game/analytics/AnalyticsHelper.h"

#include <string>

#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Analytics {

namespace {

using Kavendro::Util::CallJournal;

std::string Num(double v) { return engine::compat::to_text(v); }

}  // namespace

void AnalyticsHelper::SendRewardVideoFunnel(const std::string& placement, int step, int userMap, int userLevel)
{
    CallJournal::Record("AnalyticsHelper.SendRewardVideoFunnel", placement + ", " + std::to_string(step) + ", " +
                                                                      std::to_string(userMap) + ", " +
                                                                      std::to_string(userLevel));
}

void AnalyticsHelper::SendFreeRewardComplete(const std::string& placement, int stage, int level)
{
    CallJournal::Record("AnalyticsHelper.SendFreeRewardComplete",
                        placement + ", " + std::to_string(stage) + ", " + std::to_string(level));
}

void AnalyticsHelper::SendReturnToInGameAfterRewardVideo(EAdType adType, const std::string& placement,
                                                         int watchedCount, int stage, int level, int levelDataGroup,
                                                         double totalPlayTime)
{
    CallJournal::Record("AnalyticsHelper.SendReturnToInGameAfterRewardVideo",
                        std::to_string(static_cast<int>(adType)) + ", " + placement + ", " +
                            std::to_string(watchedCount) + ", " + std::to_string(stage) + ", " +
                            std::to_string(level) + ", " + std::to_string(levelDataGroup) + ", " +
                            Num(totalPlayTime));
}

void AnalyticsHelper::SendStageOpenEvent(int stage)
{
    CallJournal::Record("AnalyticsHelper.SendStageOpenEvent", std::to_string(stage));
}

void AnalyticsHelper::SendCloseNarrative() { CallJournal::Record("AnalyticsHelper.SendCloseNarrative"); }

void AnalyticsHelper::SendDailyFirstLoginStatus(int stage, int userLevel, double totalPlaySeconds, int cash)
{
    CallJournal::Record("AnalyticsHelper.SendDailyFirstLoginStatus", std::to_string(stage) + ", " +
                                                                          std::to_string(userLevel) + ", " +
                                                                          Num(totalPlaySeconds) + ", " + std::to_string(cash));
}

void AnalyticsHelper::SendAppStartStatus(int stageMaxLevel, int cohort, int cohortPlay, double totalPlaySeconds,
                                         int sessionCount, bool sound, int cash)
{
    CallJournal::Record("AnalyticsHelper.SendAppStartStatus",
                        std::to_string(stageMaxLevel) + ", " + std::to_string(cohort) + ", " + std::to_string(cohortPlay) +
                            ", " + Num(totalPlaySeconds) + ", " + std::to_string(sessionCount) + ", " +
                            (sound ? "True" : "False") + ", " + std::to_string(cash));
}

void AnalyticsHelper::SendPurchaseObject(int purchaseType, const std::string& purchaseId, Zuzeze::ECurrnecyType currency,
                                         int cost, int currentMoney, int stage, int userLevel, int objectDataGroup,
                                         int completedSteps, bool hasPurchased)
{
    CallJournal::Record("AnalyticsHelper.SendPurchaseObject",
                        std::to_string(purchaseType) + ", " + purchaseId + ", " +
                            std::to_string(static_cast<int>(currency)) + ", " + std::to_string(cost) + ", " +
                            std::to_string(currentMoney) + ", " + std::to_string(stage) + ", " + std::to_string(userLevel) +
                            ", " + std::to_string(objectDataGroup) + ", " + std::to_string(completedSteps) + ", " +
                            (hasPurchased ? "True" : "False"));
}

void AnalyticsHelper::SendBuildingUpgradeCompleted(int groupId, int indexOfLevel)
{
    CallJournal::Record("AnalyticsHelper.SendBuildingUpgradeCompleted",
                        std::to_string(groupId) + ", " + std::to_string(indexOfLevel));
}

void AnalyticsHelper::SendWorldmap_Funnel(int step, int userLevel)
{
    CallJournal::Record("AnalyticsHelper.SendWorldmap_Funnel", std::to_string(step) + ", " + std::to_string(userLevel));
}

void AnalyticsHelper::SendNextStagePlacePurchase(int nextStage, int totalPlayTime, int totalRewardVideo,
                                                 int totalInterstitial)
{
    CallJournal::Record("AnalyticsHelper.SendNextStagePlacePurchase",
                        std::to_string(nextStage) + ", " + std::to_string(totalPlayTime) + ", " +
                            std::to_string(totalRewardVideo) + ", " + std::to_string(totalInterstitial));
}

void AnalyticsHelper::SendSound(bool isOn, int stage)
{
    CallJournal::Record("AnalyticsHelper.SendSound", std::string(isOn ? "True" : "False") + ", " + std::to_string(stage));
}

void AnalyticsHelper::SendBlockerEventStart(int stage, int userLevel, int type)
{
    CallJournal::Record("AnalyticsHelper.SendBlockerEventStart",
                        std::to_string(stage) + ", " + std::to_string(userLevel) + ", " + std::to_string(type));
}

void AnalyticsHelper::SendBlockerEventEnd(int stage, int userLevel, int type)
{
    CallJournal::Record("AnalyticsHelper.SendBlockerEventEnd",
                        std::to_string(stage) + ", " + std::to_string(userLevel) + ", " + std::to_string(type));
}

void AnalyticsHelper::SendBlockerEventFail(int stage, int userLevel, int step)
{
    CallJournal::Record("AnalyticsHelper.SendBlockerEventFail",
                        std::to_string(stage) + ", " + std::to_string(userLevel) + ", " + std::to_string(step));
}

void AnalyticsHelper::SendLevelUpUserCurrentData(int userMap, int userLevel, int groupID, int currentUserCash,
                                                 int totalUserCash, long long totalPlayTime, int total_rv_count,
                                                 int total_is_count, int unlocked_floors, bool ispaid)
{
    CallJournal::Record("AnalyticsHelper.SendLevelUpUserCurrentData",
                        std::to_string(userMap) + ", " + std::to_string(userLevel) + ", " + std::to_string(groupID) +
                            ", " + std::to_string(currentUserCash) + ", " + std::to_string(totalUserCash) + ", " +
                            std::to_string(totalPlayTime) + ", " + std::to_string(total_rv_count) + ", " +
                            std::to_string(total_is_count) + ", " + std::to_string(unlocked_floors) + ", " +
                            (ispaid ? "True" : "False"));
}

void AnalyticsHelper::SendRewardComplete(int currencyType, int rewardAmount, const std::string& rewardLocation,
                                         int currentUserCash, int beforeUserCash)
{
    CallJournal::Record("AnalyticsHelper.SendRewardComplete",
                        std::to_string(currencyType) + ", " + std::to_string(rewardAmount) + ", " + rewardLocation +
                            ", " + std::to_string(currentUserCash) + ", " + std::to_string(beforeUserCash));
}

void AnalyticsHelper::SendCompleteMisstion(int user_map, int user_level, int unlocked_floors, int reward_id)
{
    CallJournal::Record("AnalyticsHelper.SendCompleteMisstion", std::to_string(user_map) + ", " +
                                                                    std::to_string(user_level) + ", " +
                                                                    std::to_string(unlocked_floors) + ", " +
                                                                    std::to_string(reward_id));
}

void AnalyticsHelper::SendUpgradeEvent(const std::string& upgradeType, int level)
{
    CallJournal::Record("AnalyticsHelper.SendUpgradeEvent", upgradeType + ", " + std::to_string(level));
}

void AnalyticsHelper::SendCharacterUpgrade(int characterType, int upgradeType, int costType, int price,
                                           int currentUserCash, int userMap, int userLevel, int groupID)
{
    CallJournal::Record("AnalyticsHelper.SendCharacterUpgrade",
                        std::to_string(characterType) + ", " + std::to_string(upgradeType) + ", " +
                            std::to_string(costType) + ", " + std::to_string(price) + ", " +
                            std::to_string(currentUserCash) + ", " + std::to_string(userMap) + ", " +
                            std::to_string(userLevel) + ", " + std::to_string(groupID));
}

void AnalyticsHelper::SendShowUpgradeCategoryEvent(EUpgradeCategory category)
{
    struct Entered {
        bool player = false;
        bool worker = false;
    };
    static engine::PerRuntime<Entered> entered;
    bool& seen = category == EUpgradeCategory::Worker ? entered.get().worker : entered.get().player;
    const char* when = seen ? "AfterSecond" : "FirstEnter";
    seen = true;
    CallJournal::Record("AnalyticsHelper.SendShowUpgradeCategoryEvent",
                        std::string(category == EUpgradeCategory::Worker ? "Worker" : "Player") + ", " + when);
}

void AnalyticsHelper::SendBrightFunnel(int step, int userMap, int userLevel, const std::string& entryPoint)
{
    CallJournal::Record("AnalyticsHelper.SendBrightFunnel", std::to_string(step) + ", " + std::to_string(userMap) +
                                                                 ", " + std::to_string(userLevel) + ", " + entryPoint);
}

void AnalyticsHelper::SendSnsReward(const std::string& snsType)
{
    CallJournal::Record("AnalyticsHelper.SendSnsReward", snsType);
}

void AnalyticsHelper::SendSnsClick(const std::string& snsType)
{
    CallJournal::Record("AnalyticsHelper.SendSnsClick", snsType);
}

}  // namespace Zuzeze::Analytics
