// The rewarded-video door in the shipped game: refusals while a video
// plays, the free kinds, a watched and a failed video with their events,
// and the reward amounts.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/User.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/StubAdapters.h"
#include "game/analytics/SessionTimeTracker.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/world/WorldManager.h"
#include "support/RuntimeFixture.h"
#include "support/game/GameTest.h"
#include "uikit/SimpleLoading.h"
#include "uikit/SimpleToastMessage.h"
#include "uikit/SimpleToastMessageView.h"

namespace {

using Kavendro::Ads::AdsHelper;
using Kavendro::Ads::ERewardedPlacement;
using Kavendro::Util::CallJournal;
using Zuzeze::RV::CachedVariables;
using Zuzeze::RV::EPlatformType;
using Zuzeze::RVPlatform::Helper;

// Sends requests through Helper::PlayAd with scripted ad results and reads the outcome from the
// callbacks, the call journal and the log. A request that passes the door reaches the ad service,
// and its answer arrives on a later frame, so the tests run frames before they expect a result.
// While a video is pending the door refuses further requests. Other tests check durations and the
// reward money, which is a building's cost clamped between two settings. A second fixture without
// a stage world covers the fallbacks. Lines are compared whole here, not by fragment.
int count_lines(engine::Log& log, engine::LogType type, const std::string& text)
{
    int n = 0;
    for (const std::string& line : log.lines_of(type)) {
        n += line == text ? 1 : 0;
    }
    return n;
}

class RVPlatformHelperTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        // Cleared after rt(), so calls noted while the game was starting do not enter a test's
        // counts.
        CallJournal::Clear();
    }

    /// Calls PlayAd and records every callback result.
    void play(EPlatformType type)
    {
        // Results are kept in the order they arrive, so the length of the list also shows whether
        // a caller was answered twice or not at all.
        Helper::PlayAd(type, [this](bool result) { results.push_back(result); });
    }

    std::vector<bool> results;
};

TEST_F(RVPlatformHelperTest, KindsMapToTheirPlacements)
{
    // A free kind shares the placement of its paid counterpart, for example FreeVehicle and
    // Vehicle. Kinds that have no placement of their own give Unknown.
    const std::vector<std::pair<EPlatformType, ERewardedPlacement>> rows = {
        {EPlatformType::Money, ERewardedPlacement::money_box},
        {EPlatformType::Vehicle, ERewardedPlacement::pink_scooter},
        {EPlatformType::FreeVehicle, ERewardedPlacement::pink_scooter},
        {EPlatformType::roller_skate, ERewardedPlacement::roller_skate},
        {EPlatformType::motor_cycle, ERewardedPlacement::motor_cycle},
        {EPlatformType::WorkerSpeed, ERewardedPlacement::guard_speed},
        {EPlatformType::FreeWorkerSpeed, ERewardedPlacement::guard_speed},
        {EPlatformType::PlayerCapacity, ERewardedPlacement::additional_cap},
        {EPlatformType::FreeCapacity, ERewardedPlacement::additional_cap},
        {EPlatformType::upgrade_room, ERewardedPlacement::upgrade_room},
        {EPlatformType::FreeUpgradeRoom, ERewardedPlacement::upgrade_room},
        {EPlatformType::PrisonEventGuard, ERewardedPlacement::special_force},
        {EPlatformType::character_upgrade, ERewardedPlacement::character_upgrade},
        {EPlatformType::PlayerLevelup, ERewardedPlacement::PlayerLevelup},
        {EPlatformType::VipPrisoner, ERewardedPlacement::vip_prisoner},
        {EPlatformType::PrisonCleaner, ERewardedPlacement::waste_cleaner},
        {EPlatformType::WorkerCapacity, ERewardedPlacement::Unknown},
        {EPlatformType::FreePrisonCleaner, ERewardedPlacement::waste_cleaner},
        {EPlatformType::Bright, ERewardedPlacement::Unknown},
    };
    for (const auto& [type, placement] : rows) {
        // The kind's name goes into the message because one loop covers all the rows.
        EXPECT_EQ(Helper::ToPlacement(type), placement) << Zuzeze::RV::ToString(type);
    }
}

TEST_F(RVPlatformHelperTest, AFreeKindSendsOneEventAndNeverCallsBack)
{
    play(EPlatformType::FreeCapacity);
    // A few frames pass so that a late callback would have had time to arrive before the list is
    // checked.
    run_frames(3);
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendFreeRewardComplete"), 1);
    // rfind with position 0 looks only at the start of the string, so this is a prefix test; the
    // arguments after the prefix are left open.
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendFreeRewardComplete").rfind("additional_cap, 1, ", 0), 0u);
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendRewardVideoFunnel"), 0);
    EXPECT_EQ(CallJournal::Count("AdsHelper.RewardedVideo.Show"), 0);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Helper::IsPlayable());

    // The next request passes at once.
    AdsHelper::RewardedVideo::ScriptResult(true);
    play(EPlatformType::Money);
    // Shows that the free request did not leave the door closed behind it.
    EXPECT_EQ(CallJournal::Count("AdsHelper.RewardedVideo.Show"), 1);
}

TEST_F(RVPlatformHelperTest, FiveRequestsDuringAVideoAreRefusedAndTheSixthPasses)
{
    // With no scripted result the video stays up until Finish is called, which keeps the door shut
    // for the requests below.
    AdsHelper::RewardedVideo::ScriptResult(std::nullopt);
    play(EPlatformType::Vehicle);
    ASSERT_FALSE(Helper::IsPlayable());
    ASSERT_TRUE(Kavendro::Util::SimpleLoading::IsVisiblePartsOfScreen());
    for (int i = 0; i < 5; ++i) {
        play(EPlatformType::Money);
    }
    EXPECT_EQ(count_lines(log(), engine::LogType::Warning, "PlayAd Fail, is AD Played"), 5);
    // The one event belongs to the Vehicle request; a refused request sends none.
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendRewardVideoFunnel"), 1);

    // The sixth goes through to the ad service and takes over its waiting
    // slot; the refusals start over at once.
    play(EPlatformType::Money);
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendRewardVideoFunnel"), 2);
    EXPECT_EQ(CallJournal::Count("AdsHelper.RewardedVideo.Show"), 2);
    play(EPlatformType::Money);
    // Five earlier refusals plus this one. Had the count not started over, this request would have
    // passed and the total would still be 5.
    EXPECT_EQ(count_lines(log(), engine::LogType::Warning, "PlayAd Fail, is AD Played"), 6);

    // The caller it displaced is not left hanging: it hears false at the
    // next delivery, and the door opens.
    run_frames(3);
    // The single answer is for the Vehicle request. The refused Money requests are never called
    // back, neither with true nor with false.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(Helper::IsPlayable());

    // The first video is still up, so no video is loaded for the sixth: it
    // ends with the wait's time-out.
    run_for(6.0);
    // The second false answers the sixth request, which had taken over the waiting slot.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));

    // Closing the first video now answers nobody a second time.
    AdsHelper::RewardedVideo::Finish(false);
    run_for(1.0);
    // Two requests got through, and each has been answered exactly once; the extra second gives a
    // stray third answer time to show.
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(RVPlatformHelperTest, AWatchedVideoCountsAndReportsOnALaterFrame)
{
    // A scripted play time gives the event below a known number to carry.
    Kavendro::Analytics::SessionTimeTracker::ScriptTotals(321.5, 4);
    // Taken before the request, since the total may not be zero when the test starts.
    const int watchedBefore = Zuzeze::Data::UserStageData::Total_Watch_RV();
    AdsHelper::RewardedVideo::ScriptResult(true);
    play(EPlatformType::PrisonEventGuard);
    // The second argument is 2 when the request is made and has moved to 3 once the video was
    // watched, as checked further down.
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendRewardVideoFunnel").rfind("special_force, 2, 1, ", 0), 0u);
    EXPECT_EQ(CallJournal::LastArgs("AdsHelper.RewardedVideo.Show"), "special_force");
    EXPECT_TRUE(logged_fragment("placement: special_force"));
    // Even with the result scripted in advance, PlayAd does not call back before it returns.
    EXPECT_TRUE(results.empty());

    // The answer follows the video's close by half a second.
    run_for(1.0);
    ASSERT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Zuzeze::Data::UserStageData::Total_Watch_RV(), watchedBefore + 1);
    const std::string back = CallJournal::LastArgs("AnalyticsHelper.SendReturnToInGameAfterRewardVideo");
    // The event already carries the raised total, so the watch has to be counted before the event
    // is sent.
    EXPECT_EQ(back.rfind("1, special_force, " + std::to_string(watchedBefore + 1) + ", 1, ", 0), 0u) << back;
    EXPECT_NE(back.find(", 321.5"), std::string::npos) << back;
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendRewardVideoFunnel").rfind("special_force, 3, 1, ", 0), 0u);
    EXPECT_TRUE(logged_fragment("광고 시청 성공"));
    EXPECT_FALSE(Kavendro::Util::SimpleLoading::IsVisiblePartsOfScreen());
    // Together with the hidden loading cover this shows that the whole request has been wound up,
    // and the next one may pass.
    EXPECT_TRUE(Helper::IsPlayable());
}

TEST_F(RVPlatformHelperTest, AFailedVideoToastsAndCallsBackFalse)
{
    const int watchedBefore = Zuzeze::Data::UserStageData::Total_Watch_RV();
    AdsHelper::RewardedVideo::ScriptResult(false);
    play(EPlatformType::Money);
    // Two frames are enough for a failure; only a watched video has the half-second wait.
    run_frames(2);
    // Asserted first, because the checks below only make sense once the failure was delivered.
    ASSERT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(logged_fragment("광고 시청 실패"));
    // The toast and its item view are tested for null in turn, since each is dereferenced by the
    // line after.
    const auto* toast = Kavendro::Util::STM::SimpleToastMessage::View();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->ItemView(), nullptr);
    EXPECT_TRUE(toast->ItemView()->IsShowing());
    // A failed video leaves the watch total alone.
    EXPECT_EQ(Zuzeze::Data::UserStageData::Total_Watch_RV(), watchedBefore);
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendReturnToInGameAfterRewardVideo"), 0);
    // Only the event of the request itself is there; the one for a watched video must not follow.
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendRewardVideoFunnel"), 1);
    EXPECT_FALSE(Kavendro::Util::SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_TRUE(Helper::IsPlayable());
}

TEST_F(RVPlatformHelperTest, DurationsAreFlooredAndAmountsRead)
{
    // Calling a setting with an argument overwrites its value, so the inputs here do not depend on
    // the shipped sheet.
    CachedVariables::VEHICLE_DURATION_S(59.9f);
    CachedVariables::PLAYER_CAP_DURATION_S(1.999f);
    CachedVariables::CLEANER_DURATION_S(30.0f);
    CachedVariables::FREE_WORKERSPEED_DURATION_S(0.5f);
    // 59.9 gives 59, 1.999 gives 1 and 0.5 gives 0: the fraction is dropped however close it is to
    // the next second.
    EXPECT_EQ(Helper::GetVehicleDuration(), 59);
    EXPECT_EQ(Helper::GetPlayerCapacityDuration(), 1);
    EXPECT_EQ(Helper::GetCleanerDuration(), 30);
    EXPECT_EQ(Helper::GetFreeWorkerSpeedDuration(), 0);
    EXPECT_EQ(Helper::GetVehicleSpeedPercent(), 250);
    EXPECT_EQ(Helper::GetWorkerSpeedPercent(), 300);
    CachedVariables::PRISON_EVENT_GUARD_COUNT(5);
    EXPECT_EQ(Helper::GetEventGuardCount(), 5);
}

TEST_F(RVPlatformHelperTest, MoneyClampsTheCost)
{
    struct Row {
        int a, min, max, expected;
    };
    // The minimum is tested first, which matters once the limits are crossed: with 5000 and 2000,
    // a cost of 3000 is below the minimum and gives 5000, while 5000 is not below it but exceeds
    // the maximum and gives 2000. std::clamp is undefined for crossed limits, so it cannot replace
    // this.
    const std::vector<Row> rows = {
        {15000, 1000, 10000, 10000}, {300, 1000, 10000, 1000}, {5000, 1000, 10000, 5000},
        {1000, 1000, 10000, 1000},   {10000, 1000, 10000, 10000},
        // Minimum above the maximum: below the minimum gives it, all else the maximum.
        {100, 5000, 2000, 5000},     {5000, 5000, 2000, 2000},  {3000, 5000, 2000, 5000}, {9000, 5000, 2000, 2000},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Helper::ClampMoney(r.a, r.min, r.max), r.expected) << r.a << " in " << r.min << ".." << r.max;
    }
}

TEST_F(RVPlatformHelperTest, MoneyFollowsTheStageEconomy)
{
    // Limits this wide let the building's cost through unchanged, so the first comparison sees the
    // bare cost.
    CachedVariables::MONEY_AMOUNT_MIN(1);
    CachedVariables::MONEY_AMOUNT_MAX(1000000);
    const Zuzeze::WorldManager& world = Zuzeze::WorldManager::Instance();
    // Looks up the cost in the same two steps expected of the helper: the first query, then the
    // next platforms if it gives 0.
    int expected = world.FindExpensivePlatformCost();
    if (expected == 0) {
        expected = world.FindExpensiveNextPlatformCost();
    }
    ASSERT_GT(expected, 0) << "the fresh stage 1 has a building to buy";
    EXPECT_EQ(Helper::GetRewardMoneyAmount(), expected);
    // One below the cost makes the upper limit take effect: a cost of 500, say, would now pay 499.
    CachedVariables::MONEY_AMOUNT_MAX(expected - 1);
    EXPECT_EQ(Helper::GetRewardMoneyAmount(), expected - 1);
}

// A runtime with the user records and no stage world, no App and no
// session tracker.
class RVPlatformHelperBareTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        // The records are loaded before the stage is set to 1 in them.
        Zuzeze::Data::UserData::LoadData();
        Zuzeze::Data::UserData::Stage(1);
    }
};

TEST_F(RVPlatformHelperBareTest, NoBuildingFallsBackToTheCheapestUpgrade)
{
    rt();
    // With no world there is no building cost, so this test-only value of 300 is what the reward
    // is based on.
    Zuzeze::UI::Upgrade::CharacterUpgradeManager::SetCharacterUpgradeMinCostForTests(300);
    CachedVariables::MONEY_AMOUNT_MIN(1000);
    CachedVariables::MONEY_AMOUNT_MAX(10000);
    // 300 lies under the minimum of 1000 and is raised to it.
    EXPECT_EQ(Helper::GetRewardMoneyAmount(), 1000);
    CachedVariables::MONEY_AMOUNT_MIN(100);
    // With the minimum at 100 the same 300 passes unchanged, which shows that the fallback cost
    // really was used.
    EXPECT_EQ(Helper::GetRewardMoneyAmount(), 300);
}

TEST_F(RVPlatformHelperBareTest, ATrackerNeverStartedReadsZeroAndTheVideoStillEnds)
{
    rt();
    ASSERT_FALSE(Kavendro::Analytics::SessionTimeTracker::IsInitialized());
    // The tracker throws when asked too early, so PlayAd has to handle that itself; otherwise the
    // exception would cut off the answer to the caller.
    EXPECT_THROW((void)Kavendro::Analytics::SessionTimeTracker::GetTotalPlayTimeSeconds(),
                 Kavendro::Analytics::SessionTimeTracker::NotInitialized);
    // No App here to host the network's routines: a network that has the
    // video watched as soon as it is asked.
    struct WatchedAtOnce : Kavendro::Ads::Adapter::DummyAdapter {
        void ShowRewardedVideo(RewardedCallback callback, const std::string&, bool, float) override
        {
            // Answers inside the call, before it returns, which is the earliest moment a network
            // can report.
            callback(Kavendro::Ads::Code::REWARED);
        }
    };
    Kavendro::Core::User::Init(false);
    Kavendro::Ads::AdManager::Init({});
    // The replacement goes in after Init, and its ownership passes to the ad manager.
    Kavendro::Ads::AdManager::UseAdapterForTests(std::make_unique<WatchedAtOnce>());
    std::vector<bool> results;
    // The callback holds a reference to the local list, so the answer has to arrive before the
    // test body ends.
    Helper::PlayAd(EPlatformType::Money, [&results](bool r) { results.push_back(r); });
    EXPECT_TRUE(results.empty()) << "answered at the ad manager's next update";
    run_frames(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(Helper::IsPlayable());
    // The missing tracker is reported once for the whole request, not at each place where the play
    // time is wanted.
    EXPECT_EQ(count_lines(log(), engine::LogType::Warning,
                          "[Kavendro.Helper.PlayAd] SessionTimeTracker instance has not been initialized."),
              1);
    // The event is still sent, with 0 in place of the play time that could not be read.
    EXPECT_NE(CallJournal::LastArgs("AnalyticsHelper.SendReturnToInGameAfterRewardVideo").find(", 0"),
              std::string::npos);
}

}  // namespace
