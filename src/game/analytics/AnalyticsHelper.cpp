/*
 * Turns gameplay moments into analytics events with fixed names and parameter keys. A Send method
 * first writes its arguments to the call journal, itself or through the overload it forwards to,
 * and then passes the event to AnalyticsSender as a stage, funnel, design or custom event. Custom
 * events share one helper that takes lists of texts, integers and doubles. Stage openings and
 * first visits to an upgrade category also depend on marks kept in memory and in the preferences:
 * IsFirstEvent asks, the event is sent, and CompletedSendingEvent sets the mark.
 */
#include "game/analytics/AnalyticsHelper.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/system/Prefs.h"
#include "framework/util/CallJournal.h"
#include "game/analytics/AnalyticsRecords.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/DeviceInstallationInfo.h"
#include "game/analytics/SessionTimeTracker.h"

namespace Zuzeze::Analytics {

namespace {

using Kavendro::Analytics::AnalyticsSender;
using Kavendro::Analytics::CustomEventDoubleParam;
using Kavendro::Analytics::CustomEventLongParam;
using Kavendro::Analytics::CustomEventStringParam;
using Kavendro::Analytics::EFunnelAction;
using Kavendro::Analytics::EFunnelCategory;
using Kavendro::Util::CallJournal;

using Texts = std::vector<CustomEventStringParam>;
using Ints = std::vector<CustomEventLongParam>;
using Doubles = std::vector<CustomEventDoubleParam>;

// Keys known to be marked already, held without the preference prefix. The set is only a cache in
// front of the preferences: a key missing here may still be marked there.
struct State {
    std::set<std::string> _sentEventSet;
};

State& state()
{
    // One set for each runtime, so a new runtime starts with an empty cache and learns its marks
    // from the preferences again.
    static engine::PerRuntime<State> current;
    return current.get();
}

// Used for the journal text only; events carry their doubles as numbers. std::to_string would
// write six decimals at all times, 1.5 as 1.500000.
std::string Num(double v) { return engine::compat::to_text(v); }
// The journal's spelling of a flag. Events use other forms: YesNo for a text parameter, 1 or 0 for
// an integer one.
std::string Bool(bool v) { return v ? "True" : "False"; }

/// The custom-event delegator's send; an empty list stands for an absent one.
void Custom(const std::string& name, const Texts& texts, const Ints& ints, const Doubles& doubles)
{
    // The pointers lead to lists that the calling method builds as temporaries, and these die at
    // the end of its call statement. They are therefore valid during Send and not after it.
    AnalyticsSender::CustomEvent().Send(name, texts.empty() ? nullptr : &texts, ints.empty() ? nullptr : &ints,
                                        doubles.empty() ? nullptr : &doubles, false, false);
}

void TutorialStart(const std::string& eventLog)
{
    // Level-ups and the closed narrative all arrive here with the same category and action, so the
    // log text is the only thing that tells one tutorial step from another.
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Start, eventLog);
}

// Cohort and CohortPlay are read while the event is being built, so an event carries the day
// counts of its own moment. They go out as cohort and cohort_play.
int Cohort() { return Kavendro::Analytics::DeviceInfo::DeviceInstallationInfo::GetDaysSinceInstallation(); }
int CohortPlay() { return Kavendro::Analytics::DeviceInfo::DeviceInstallationInfo::GetActiveDaysCount(); }

/// The device's total play time; 0 before the session tracker runs.
double DeviceTotalPlaySeconds()
{
    using Kavendro::Analytics::SessionTimeTracker;
    return SessionTimeTracker::IsInitialized() ? SessionTimeTracker::GetTotalPlayTimeSeconds() : 0.0;
}

// The text form of a flag in event parameters, sent as ispaid. Changing the words would change the
// values that reach the analytics data.
const char* YesNo(bool value) { return value ? "Yes" : "No"; }

}  // namespace

// --- names ----------------------------------------------------------------------------

const char* AnalyticsHelper::ToString(EUpgradeCategory value)
{
    // Every value other than Worker is named Player, so a new category needs a branch of its own
    // here. The name is also part of the stored first-visit key, and renaming it would make an old
    // visit count as a first one again.
    return value == EUpgradeCategory::Worker ? "Worker" : "Player";
}

const char* AnalyticsHelper::ToString(ERewardLocation value)
{
    // Every value other than RV_MoneyPack is named LevelUp, so a further location would be
    // reported as a level-up reward until it gets its own branch.
    return value == ERewardLocation::RV_MoneyPack ? "RV_MoneyPack" : "LevelUp";
}

const char* AnalyticsHelper::ToString(ESocialMediaType value)
{
    switch (value) {
        case ESocialMediaType::YOUTUBE: return "YOUTUBE";
        case ESocialMediaType::INSTAGRAM: return "INSTAGRAM";
        case ESocialMediaType::TIKTOK: return "TIKTOK";
        case ESocialMediaType::MAX: return "MAX";
    }
    // Reached by a value that none of the cases names. The integer overloads below can bring one
    // in; the event is then still sent, with an empty text.
    return "";
}

// --- once-only marks ----------------------------------------------------------------------

bool AnalyticsHelper::IsFirstEvent(const std::string& eventKey)
{
    // Only asks and never marks a new key: two calls in a row both answer true unless
    // CompletedSendingEvent runs between them. The set is tried first, so a known key costs no
    // preference lookup.
    std::set<std::string>& sent = state()._sentEventSet;
    if (sent.contains(eventKey)) {
        return false;
    }
    if (engine::prefs().has_key(KEY_PREFIX + eventKey)) {
        // The mark was found in the preferences but not in memory, for example one from an earlier
        // run. Remembering it lets the next question stop at the set.
        sent.insert(eventKey);
        return false;
    }
    return true;
}

void AnalyticsHelper::CompletedSendingEvent(const std::string& eventKey)
{
    std::set<std::string>& sent = state()._sentEventSet;
    // A key in the set is in the preferences too, because both places that insert it either found
    // it there or have just written it. Writing it again would change nothing.
    if (sent.contains(eventKey)) {
        return;
    }
    // Not flushed: the preferences are written out on their own schedule.
    engine::prefs().set_int(KEY_PREFIX + eventKey, 1);
    // Inserted after the preference is written, so the set does not get ahead of the stored mark.
    sent.insert(eventKey);
}

// --- stage, funnel and design events ------------------------------------------------------------

void AnalyticsHelper::SendStageOpenEvent(int stage)
{
    // Recorded before the once-only check, so the journal also shows the calls that send nothing.
    CallJournal::Record("AnalyticsHelper.SendStageOpenEvent", std::to_string(stage));
    // Each stage has its own mark: stage 3 uses start_stage_3, stored with KEY_PREFIX in front.
    // The text must stay as it is, or stages opened earlier would be reported once more.
    const std::string key = "start_stage_" + std::to_string(stage);
    if (!IsFirstEvent(key)) {
        return;
    }
    AnalyticsSender::StageEvent().StartStage(stage);
    // Marked only after the send has returned. If StartStage threw, the key would stay open and
    // the next opening of the stage would try again.
    CompletedSendingEvent(key);
}

void AnalyticsHelper::SendLevelUpEvent(int level)
{
    CallJournal::Record("AnalyticsHelper.SendLevelUpEvent", std::to_string(level));
    // Level 1 is the start of the funnel and has a step name of its own, so no Level01 is ever
    // sent.
    if (level == 1) {
        TutorialStart("Firstopen");
        return;
    }
    // Widened before the sign is turned, since the lowest int has no positive counterpart in int
    // and negating it there would overflow. The sign is put back when the name is built.
    std::string digits = std::to_string(level < 0 ? -static_cast<long long>(level) : level);
    // Pads to at least two digits, which keeps step names in order when sorted as text: 7 gives
    // Level07, 12 gives Level12, 123 stays Level123 and -5 gives Level-05.
    if (digits.size() < 2) {
        digits.insert(0, 2 - digits.size(), '0');
    }
    TutorialStart(std::string("Level") + (level < 0 ? "-" : "") + digits);
}

void AnalyticsHelper::SendCloseNarrative()
{
    CallJournal::Record("AnalyticsHelper.SendCloseNarrative");
    TutorialStart("Play");
}

void AnalyticsHelper::SendShowUpgradeCategoryEvent(EUpgradeCategory category)
{
    const std::string name = ToString(category);
    // The category name is part of the key, so Worker and Player each have a first visit of their
    // own.
    const std::string key = std::string(MAIN_CATEGORY_ENTER_UPGRADE) + ":" + name;
    // Asked once and kept, because the journal line and the branch below must agree, and the
    // answer changes as soon as the key is marked.
    const bool first = IsFirstEvent(key);
    CallJournal::Record("AnalyticsHelper.SendShowUpgradeCategoryEvent",
                        name + ", " + (first ? SUB_CATEGORY_FIRST_ENTER : SUB_CATEGORY_AFTER_SECOND));
    if (first) {
        AnalyticsSender::DesignEvent().SendEvent(MAIN_CATEGORY_ENTER_UPGRADE, SUB_CATEGORY_FIRST_ENTER, name);
        CompletedSendingEvent(key);
    } else {
        // Later visits are sent as well, each time, under the other sub-category. Unlike a stage
        // opening, a repeat is counted here and not dropped.
        AnalyticsSender::DesignEvent().SendEvent(MAIN_CATEGORY_ENTER_UPGRADE, SUB_CATEGORY_AFTER_SECOND, name);
    }
}

void AnalyticsHelper::SendUpgradeEvent(const std::string& upgradeType, int level)
{
    CallJournal::Record("AnalyticsHelper.SendUpgradeEvent", upgradeType + ", " + std::to_string(level));
    // The level travels as text because it fills the last name part of the design event. There is
    // no once-only mark: each call sends.
    AnalyticsSender::DesignEvent().SendEvent(MAIN_CATEGORY_UPGRADE, upgradeType, std::to_string(level));
}

// --- custom events ---------------------------------------------------------------------------------

void AnalyticsHelper::SendLevelUpUserCurrentData(int userMap, int userLevel, int groupID, int currentUserCash,
                                                 int totalUserCash, long long totalPlayTime, int total_rv_count,
                                                 int total_is_count, int unlocked_floors, bool ispaid)
{
    // The journal holds the arguments in the order of the signature, separated by a comma and a
    // space. The event below has its own order and adds values that are not arguments, such as the
    // day counts.
    CallJournal::Record("AnalyticsHelper.SendLevelUpUserCurrentData",
                        std::to_string(userMap) + ", " + std::to_string(userLevel) + ", " + std::to_string(groupID) +
                            ", " + std::to_string(currentUserCash) + ", " + std::to_string(totalUserCash) + ", " +
                            std::to_string(totalPlayTime) + ", " + std::to_string(total_rv_count) + ", " +
                            std::to_string(total_is_count) + ", " + std::to_string(unlocked_floors) + ", " +
                            Bool(ispaid));
    Custom("Level_Upgrade", {{"ispaid", YesNo(ispaid)}},
           {{"user_map", userMap},
            {"user_Level", userLevel},
            {"user_level_data_group_ID", groupID},
            {"current_cash", currentUserCash},
            {"total_cash", totalUserCash},
            {"total_rv_count", total_rv_count},
            {"total_is_count", total_is_count},
            {"cohort", Cohort()},
            {"cohort_play", CohortPlay()},
            {"unlocked_floors", unlocked_floors}},
           {{"totalplaytime", DeviceTotalPlaySeconds()}});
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
                            Bool(hasPurchased));
    // Some arguments go out under other names: stage as user_map, completedSteps as
    // unlocked_floors and hasPurchased as ispaid. Level_Upgrade uses the same three keys, so the
    // two events can be compared. The currency is sent as its enum number, which ties the data to
    // the numbering of ECurrnecyType.
    Custom("Purchase", {{"purchase_id", purchaseId}, {"ispaid", YesNo(hasPurchased)}},
           {{"purchase_type", purchaseType},
            {"purchase_currency_type", static_cast<int>(currency)},
            {"purchase_price", cost},
            {"current_cash", currentMoney},
            {"user_map", stage},
            {"user_level", userLevel},
            {"object_data_group_ID", objectDataGroup},
            {"cohort", Cohort()},
            {"cohort_play", CohortPlay()},
            {"unlocked_floors", completedSteps}},
           {{"totalplaytime", DeviceTotalPlaySeconds()}});
}

void AnalyticsHelper::SendCharacterUpgrade(int characterType, int upgradeType, int costType, int price,
                                           int currentUserCash, int userMap, int userLevel, int groupID)
{
    CallJournal::Record("AnalyticsHelper.SendCharacterUpgrade",
                        std::to_string(characterType) + ", " + std::to_string(upgradeType) + ", " +
                            std::to_string(costType) + ", " + std::to_string(price) + ", " +
                            std::to_string(currentUserCash) + ", " + std::to_string(userMap) + ", " +
                            std::to_string(userLevel) + ", " + std::to_string(groupID));
    // The empty braces at both ends are the text and double lists, which Custom passes on as
    // absent. costType uses the key purchase_currency_type, as in the Purchase event.
    Custom("Character_Upgrade", {},
           {{"character_type", characterType},
            {"upgrade_type", upgradeType},
            {"purchase_currency_type", costType},
            {"purchase_price", price},
            {"current_cash", currentUserCash},
            {"user_map", userMap},
            {"user_level", userLevel},
            {"character_upgrade_data_group_ID", groupID}},
           {});
}

void AnalyticsHelper::SendRewardComplete(int currencyType, int rewardAmount, const std::string& rewardLocation,
                                         int currentUserCash, int beforeUserCash)
{
    CallJournal::Record("AnalyticsHelper.SendRewardComplete",
                        std::to_string(currencyType) + ", " + std::to_string(rewardAmount) + ", " + rewardLocation +
                            ", " + std::to_string(currentUserCash) + ", " + std::to_string(beforeUserCash));
    // Both balances are taken from the caller as they are, and nothing compares them with the
    // amount. With 50 before and a reward of 20, the caller is the one who has to pass 70 as the
    // current cash.
    Custom("Reward", {{"reward_location", rewardLocation}},
           {{"reward_type", currencyType},
            {"reward_amount", rewardAmount},
            {"current_cash", currentUserCash},
            {"before_cash", beforeUserCash}},
           {});
}

void AnalyticsHelper::SendRewardComplete(int currencyType, int rewardAmount, ERewardLocation rewardLocation,
                                         int currentUserCash, int beforeUserCash)
{
    // The text overload writes the journal line, so nothing is recorded here; a line at this place
    // would log each reward twice.
    SendRewardComplete(currencyType, rewardAmount, std::string(ToString(rewardLocation)), currentUserCash,
                       beforeUserCash);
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
    // The play time is the caller's figure, whereas Purchase and Level_Upgrade read theirs from
    // the session tracker. It is sent unchanged, so it should be in seconds to match them.
    Custom("AD", {{"Ad_placement", placement}},
           {{"Ad_type", static_cast<int>(adType)},
            {"user_map", stage},
            {"user_level", level},
            {"Ad_view_count", watchedCount},
            {"user_level_data_group_ID", levelDataGroup}},
           {{"totalplaytime", totalPlayTime}});
}

void AnalyticsHelper::SendFreeRewardComplete(const std::string& placement, int stage, int level)
{
    CallJournal::Record("AnalyticsHelper.SendFreeRewardComplete",
                        placement + ", " + std::to_string(stage) + ", " + std::to_string(level));
    // Shares the event name AD with the return from a reward video. What sets the two apart in the
    // data is that this one has no Ad_type, Ad_view_count or play time.
    Custom("AD", {{"Ad_placement", placement}}, {{"user_map", stage}, {"user_level", level}}, {});
}

void AnalyticsHelper::SendNextStagePlacePurchase(int nextStage, int totalPlayTime, int totalRewardVideo,
                                                 int totalInterstitial)
{
    CallJournal::Record("AnalyticsHelper.SendNextStagePlacePurchase",
                        std::to_string(nextStage) + ", " + std::to_string(totalPlayTime) + ", " +
                            std::to_string(totalRewardVideo) + ", " + std::to_string(totalInterstitial));
    // The stage goes out as user_stage and is the next one, not the one being played, so it does
    // not line up with the user_map of the other events.
    Custom("Stage", {},
           {{"user_stage", nextStage}, {"total_rv_count", totalRewardVideo}, {"total_is_count", totalInterstitial}},
           {{"totalplaytime", DeviceTotalPlaySeconds()}});
}

void AnalyticsHelper::SendBuildingUpgradeCompleted(int groupId, int indexOfLevel)
{
    CallJournal::Record("AnalyticsHelper.SendBuildingUpgradeCompleted",
                        std::to_string(groupId) + ", " + std::to_string(indexOfLevel));
    Custom("Building_Upgrade", {}, {{"group_id", groupId}, {"index_of_level", indexOfLevel}}, {});
}

void AnalyticsHelper::SendNoAds(bool icon_click, const std::string& button_click, bool complete)
{
    CallJournal::Record("AnalyticsHelper.SendNoAds", Bool(icon_click) + ", " + button_click + ", " + Bool(complete));
    Custom("No_Ads", {{"button_click", button_click}},
           {{"icon_click", icon_click ? 0 : 1}, {"complete", complete ? 1 : 0}}, {});
}

void AnalyticsHelper::SendClickedSocialMediaOption(ESocialMediaType snsType)
{
    CallJournal::Record("AnalyticsHelper.SendClickedSocialMediaOption", ToString(snsType));
    // No integers or doubles belong to this event, so the platform name is its whole content.
    Custom("Option", {{"sns_click", ToString(snsType)}}, {}, {});
}

void AnalyticsHelper::SendClickedSocialMediaOption(int snsType)
{
    // Expects the number of an ESocialMediaType value. The enum overload does the journal entry
    // and the send.
    SendClickedSocialMediaOption(static_cast<ESocialMediaType>(snsType));
}

void AnalyticsHelper::SendRewardedSocialMediaOption(ESocialMediaType snsType)
{
    CallJournal::Record("AnalyticsHelper.SendRewardedSocialMediaOption", ToString(snsType));
    // A reward has its own event name and the key snstype, while a click is sent as Option with
    // sns_click. Queries have to use the matching pair.
    Custom("sns_reward", {{"snstype", ToString(snsType)}}, {}, {});
}

void AnalyticsHelper::SendRewardedSocialMediaOption(int snsType)
{
    SendRewardedSocialMediaOption(static_cast<ESocialMediaType>(snsType));
}

void AnalyticsHelper::SendDailyFirstLoginStatus(int stage, int userLevel, double totalPlaySeconds, int cash)
{
    CallJournal::Record("AnalyticsHelper.SendDailyFirstLoginStatus", std::to_string(stage) + ", " +
                                                                          std::to_string(userLevel) + ", " +
                                                                          Num(totalPlaySeconds) + ", " + std::to_string(cash));
    Custom("Map_Status", {}, {{"user_map", stage}, {"user_level", userLevel}}, {{"totalplaytime", totalPlaySeconds}});
}

void AnalyticsHelper::SendAppStartStatus(int stageMaxLevel, int cohort, int cohortPlay, double totalPlaySeconds,
                                         int sessionCount, bool sound, int cash)
{
    CallJournal::Record("AnalyticsHelper.SendAppStartStatus",
                        std::to_string(stageMaxLevel) + ", " + std::to_string(cohort) + ", " + std::to_string(cohortPlay) +
                            ", " + Num(totalPlaySeconds) + ", " + std::to_string(sessionCount) + ", " + Bool(sound) +
                            ", " + std::to_string(cash));
    // Every figure comes from the caller; neither the session tracker nor the installation
    // information is read here. The sound flag is turned into 1 or 0 because it sits in the
    // integer list.
    Custom("Appstart", {},
           {{"stagemaxlv", stageMaxLevel},
            {"cohort", cohort},
            {"cohort_play", cohortPlay},
            {"session_count", sessionCount},
            {"sound", sound ? 1 : 0},
            {"current_cash", cash}},
           {{"totalplaytime", totalPlaySeconds}});
}

void AnalyticsHelper::SendRewardVideoFunnel(const std::string& placement, int step, int userMap, int userLevel)
{
    CallJournal::Record("AnalyticsHelper.SendRewardVideoFunnel", placement + ", " + std::to_string(step) + ", " +
                                                                      std::to_string(userMap) + ", " +
                                                                      std::to_string(userLevel));
    // Each step is an event of its own and nothing is remembered between calls, so the order and
    // completeness of the funnel rest with the caller.
    Custom("RV_Funnel", {{"Ad_placement", placement}},
           {{"step", step}, {"user_map", userMap}, {"user_level", userLevel}}, {});
}

void AnalyticsHelper::SendBrightDataFunnel(int stepAction, const std::string& entryPoint, int userMap, int userLevel)
{
    CallJournal::Record("AnalyticsHelper.SendBrightDataFunnel", std::to_string(stepAction) + ", " + entryPoint + ", " +
                                                                     std::to_string(userMap) + ", " +
                                                                     std::to_string(userLevel));
    Custom("RV_Funnel", {{"entry_point", entryPoint}},
           {{"step", stepAction}, {"user_map", userMap}, {"user_level", userLevel}}, {});
}

void AnalyticsHelper::SendBlockerEventStart(int stage, int userLevel, int type)
{
    CallJournal::Record("AnalyticsHelper.SendBlockerEventStart",
                        std::to_string(stage) + ", " + std::to_string(userLevel) + ", " + std::to_string(type));
    // The type goes out as eventType, the same key as in the end event, so a start can be matched
    // with its end by map, level and type.
    Custom("BlockerEvent_Start", {}, {{"user_map", stage}, {"user_level", userLevel}, {"eventType", type}}, {});
}

void AnalyticsHelper::SendBlockerEventEnd(int stage, int userLevel, int type)
{
    CallJournal::Record("AnalyticsHelper.SendBlockerEventEnd",
                        std::to_string(stage) + ", " + std::to_string(userLevel) + ", " + std::to_string(type));
    Custom("BlockerEvent_End", {}, {{"user_map", stage}, {"user_level", userLevel}, {"eventType", type}}, {});
}

void AnalyticsHelper::SendBlockerEventFail(int stage, int userLevel, int step)
{
    CallJournal::Record("AnalyticsHelper.SendBlockerEventFail",
                        std::to_string(stage) + ", " + std::to_string(userLevel) + ", " + std::to_string(step));
    Custom("BlockerEvent_End", {}, {{"user_map", stage}, {"user_level", userLevel}, {"step", step}}, {});
}

void AnalyticsHelper::SendWorldmap_Funnel(int step, int userLevel)
{
    CallJournal::Record("AnalyticsHelper.SendWorldmap_Funnel", std::to_string(step) + ", " + std::to_string(userLevel));
    // Carries no map number, unlike the reward video funnel; the step and the user level are all
    // there is to group by.
    Custom("Worldmap_Funnel", {}, {{"step", step}, {"user_level", userLevel}}, {});
}

void AnalyticsHelper::SendSound(bool isOn, int stage)
{
    CallJournal::Record("AnalyticsHelper.SendSound", Bool(isOn) + ", " + std::to_string(stage));
    // Sends the state after the change: 1 when the sound is now on, 0 when it is off.
    Custom("Sound", {}, {{"status_change", isOn ? 1 : 0}, {"user_map", stage}}, {});
}

void AnalyticsHelper::SendCompleteMisstion(int user_map, int user_level, int unlocked_floors, int reward_id)
{
    CallJournal::Record("AnalyticsHelper.SendCompleteMisstion", std::to_string(user_map) + ", " +
                                                                    std::to_string(user_level) + ", " +
                                                                    std::to_string(unlocked_floors) + ", " +
                                                                    std::to_string(reward_id));
    // The reward is named by its id only; amount and currency are not part of this event.
    Custom("Complete_mission", {},
           {{"user_map", user_map},
            {"user_level", user_level},
            {"unlocked_floors", unlocked_floors},
            {"reward_id", reward_id}},
           {});
}

void AnalyticsHelper::SendUseCompass(int userMap, int userLevel)
{
    CallJournal::Record("AnalyticsHelper.SendUseCompass", std::to_string(userMap) + ", " + std::to_string(userLevel));
    // Sent at every use, with no once-only mark, so the number of events is the number of calls.
    Custom("Compass", {}, {{"user_map", userMap}, {"user_level", userLevel}}, {});
}

void AnalyticsHelper::SendAppOpenAds(ESocialMediaType snsType)
{
    CallJournal::Record("AnalyticsHelper.SendAppOpenAds", ToString(snsType));
    Custom("Option", {{"sns_click", ToString(snsType)}}, {}, {});
}

}  // namespace Zuzeze::Analytics
