// The game's ad front in the shipped game: placement names, the skip
// switches, the rewarded answer, the interstitial's no-ads gate, time-out,
// probability and idle start, and the banner's one load.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/User.h"
#include "data/RemoteConfig.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/system/Prefs.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsHelper.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"
#include "support/game/GameTest.h"
#include "game/ads/AdTestSupport.h"

namespace {

using Kavendro::Ads::AdManager;
using Kavendro::Ads::AdsHelper;
using Kavendro::Ads::Code;
using Kavendro::Ads::EInterstitialPlacement;
using Kavendro::Ads::ERewardedPlacement;
using Kavendro::Statics::RemoteConfig;
using Strings = std::vector<std::string>;

// Calls the ads helper's rewarded, interstitial and banner functions and compares the callbacks,
// the recorded analytics events and the log lines. The main fixture starts the game and then
// records events. Tests that decide the network's answer themselves install a scripted adapter and
// call the callback it stored, then step a frame before looking at the result. Other tests rely on
// answers given inside the call or on the time-out. The two smaller fixtures start the game on
// stage 2 and run without the game.
class AdsHelperTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        adtest::RecordAdEvents(events);
    }
    // Gives the adapter to AdManager and returns a reference to the same object, which the move
    // leaves in place. Call it before the first show, or the request goes to the adapter installed
    // earlier. The reference is good only while the manager keeps this adapter.
    adtest::ScriptedAdapter& Scripted()
    {
        auto adapter = std::make_unique<adtest::ScriptedAdapter>();
        adtest::ScriptedAdapter& ref = *adapter;
        AdManager::UseAdapterForTests(std::move(adapter));
        return ref;
    }
    /// Lets the conditional interstitial pass its rules.
    static void OpenTheRules()
    {
        RemoteConfig::Merge(RemoteConfig::IS_START_LV, "1");
        RemoteConfig::Merge(RemoteConfig::IS_INTERVAL, "0");
        // The level and the interval are remote values and can be merged, but this key lives in
        // the preferences, so it has to be deleted there.
        engine::prefs().delete_key(AdManager::KEY_FIRST_INTERSTITIAL);
    }
    // Compares the whole text, placement included, so "rv.Complete:money_box" is not found by its
    // prefix. It tells neither how often an event came nor in which order.
    [[nodiscard]] bool sent(const std::string& event) const
    {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    std::vector<std::string> events;
};

TEST_F(AdsHelperTest, OnlyTheRewardedCodeEarnsTheReward)
{
    struct Case {
        Code code;
        bool rewarded;
    };
    // SUCCESS stands with the failures: REWARED is the one code that yields true, so a caller must
    // not grant a reward on SUCCESS.
    const Case cases[] = {{Code::REWARED, true},  {Code::SUCCESS, false},  {Code::FAIL, false},
                          {Code::CANCEL, false},  {Code::LOAD_FAIL, false}, {Code::TIME_OUT, false}};
    adtest::ScriptedAdapter& adapter = Scripted();
    for (const Case& c : cases) {
        SCOPED_TRACE(Kavendro::Ads::ToString(c.code));
        // The recorder writes into this same vector, so it is emptied in place. Otherwise the
        // rv.Complete of the first case would still be found in the five that follow.
        events.clear();
        std::vector<bool> results;
        AdsHelper::RewardedVideo::Show(ERewardedPlacement::money_box, [&](bool r) { results.push_back(r); });
        EXPECT_EQ(adapter.placements.back(), "money_box");
        adapter.rewarded(c.code);
        step();
        EXPECT_EQ(results, std::vector<bool>{c.rewarded});
        EXPECT_EQ(sent("rv.Complete:money_box"), c.rewarded);
        // Each code gives one of the two outcomes: FAIL, for example, answers false, leaves
        // rv.Complete out and sends this event with two zeros and an empty last part.
        EXPECT_EQ(sent("rv.FailedToShow:money_box:0:0:"), !c.rewarded);
        EXPECT_EQ(events.front(), "rv.Show:money_box");
    }
    // Read after all six rounds, so it does not tell which code set it.
    EXPECT_TRUE(Kavendro::Core::User::IsRewardShown());
}

TEST_F(AdsHelperTest, PlacementNamesAreTheMemberNamesWithTheExtensionAppended)
{
    adtest::ScriptedAdapter& adapter = Scripted();
    // An unknown placement is logged but not stopped: the list at the end shows that "Unknown"
    // still reaches the adapter. The empty callback has to be accepted as well.
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::Unknown, {});
    EXPECT_TRUE(logged("[Kavendro.AdsHelper.RewardedVideo.Show] placement is unknown."));
    AdsHelper::RewardedVideo::ShowWithExt(ERewardedPlacement::vip_prisoner, "_2", {});
    AdsHelper::RewardedVideo::ShowWithExt(ERewardedPlacement::vip_prisoner, "", {});
    // The extension is joined without a separator, "vip_prisoner" and "_2" giving
    // "vip_prisoner_2", and an empty one leaves the plain name.
    EXPECT_EQ(adapter.placements, (Strings{"Unknown", "vip_prisoner_2", "vip_prisoner"}));
}

TEST_F(AdsHelperTest, TheRewardedSkipSwitchActsOnlyInDeveloperBuilds)
{
    ASSERTS_DEVELOPER_ANSWER();
    AdsHelper::RewardedVideo::IsOnSkippedCheat(true);
    std::vector<bool> results;
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::money_box, [&](bool r) { results.push_back(r); });
    // No frame runs between the show and this check, so the answer is given inside Show itself.
    // The empty event list means that not even rv.Show is sent.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(events.empty());
}

TEST_F(AdsHelperTest, TheSkipSwitchesDoNothingInAReleaseBuild)
{
    ASSERTS_RELEASE_ANSWER();
    AdsHelper::RewardedVideo::IsOnSkippedCheat(true);
    AdsHelper::Interstitial::IsOnSkippedCheat(true);
    // The write is stored in a release build too; it is the getter that answers false. A stored 1
    // therefore does not prove that the switch acts.
    EXPECT_EQ(engine::prefs().get_int(AdsHelper::RewardedVideo::KEY_IS_SKIPPED_CHEAT), 1);
    EXPECT_FALSE(AdsHelper::RewardedVideo::IsOnSkippedCheat());
    EXPECT_FALSE(AdsHelper::Interstitial::IsOnSkippedCheat());
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::money_box, {});
    EXPECT_TRUE(sent("rv.Show:money_box"));
}

TEST_F(AdsHelperTest, NoAdsCompletesAnInterstitialAtOnceWithoutAPrompt)
{
    AdsHelper::Interstitial::HasNoAds(true);
    int done = 0;
    AdsHelper::Interstitial::Show(EInterstitialPlacement::Intersitial, [&] { ++done; });
    // The callback runs inside Show, before any frame, so a caller that goes on from it is not
    // held up when ads are off.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(sent("is.Prompt:Intersitial"));
    EXPECT_FALSE(AdsHelper::Interstitial::IsPending());
    EXPECT_TRUE(logged("[Kavendro.AdsHelper.Interstitial._Show] STOP | Has No ads. placement: Intersitial"));
}

TEST_F(AdsHelperTest, AnInterstitialWithoutAnswerCompletesAfterThirtySecondsAndTheLateAnswerIsIgnored)
{
    OpenTheRules();
    adtest::ScriptedAdapter& adapter = Scripted();
    int done = 0;
    AdsHelper::Interstitial::Show(EInterstitialPlacement::Intersitial, [&] { ++done; });
    EXPECT_TRUE(sent("is.Prompt:Intersitial"));
    // Ends the test here if the rules blocked the show, because the stored callback is called
    // further down and would be empty.
    ASSERT_TRUE(adapter.interstitial) << "the rules passed and the adapter was asked";
    run_for(29.5);
    EXPECT_EQ(done, 0);
    // 29.5 s stays under the limit of 30 s and this second takes the total to 30.5 s, so the
    // completion must fall between the two checks.
    run_for(1.0);
    EXPECT_EQ(done, 1);
    adapter.interstitial(true);
    // An adapter's answer is handled in a later frame, so frames have to pass before an unchanged
    // count proves that it was ignored.
    run_frames(2);
    EXPECT_EQ(done, 1);
}

TEST_F(AdsHelperTest, TheAnswerCancelsTheTimeOut)
{
    OpenTheRules();
    adtest::ScriptedAdapter& adapter = Scripted();
    int done = 0;
    AdsHelper::Interstitial::Show(EInterstitialPlacement::Intersitial, [&] { ++done; });
    adapter.interstitial(true);
    step();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(logged("[Kavendro.AdsHelper.Interstitial._Show] PROC | Cancel Co_TimeOut coroutine."));
    // 31 s is past the time-out, so one that was still running would raise the count to 2.
    run_for(31.0);
    EXPECT_EQ(done, 1);
}

TEST_F(AdsHelperTest, ASecondPendingInterstitialAnswersTheFirstAtOnceAndKeepsItsOwnAnswer)
{
    OpenTheRules();
    adtest::ScriptedAdapter& adapter = Scripted();
    std::vector<std::string> done;
    AdsHelper::Interstitial::Show(EInterstitialPlacement::Intersitial, [&] { done.push_back("first"); });
    Kavendro::Ads::Adapter::IAdapter::InterstitialCallback firstAnswer = adapter.interstitial;
    run_for(10.0);
    AdsHelper::Interstitial::Show(EInterstitialPlacement::Intersitial, [&] { done.push_back("second"); });
    EXPECT_EQ(done, Strings{"first"}) << "the displaced request hears at once";
    // The first time-out is stopped: 20 s later (30 s after the first) nothing ends.
    run_for(21.0);
    EXPECT_EQ(done, Strings{"first"});
    // 31 s have passed since the first show but only 21 s since the second. Ten more bring the
    // second to 31 s, past its own limit, while the first callback must not run again.
    run_for(10.0);
    EXPECT_EQ(done, (Strings{"first", "second"})) << "the second's own time-out";
}

TEST_F(AdsHelperTest, ShowWithProbNeverShowsAtZeroAndAlwaysAtAHundred)
{
    const std::string key(RemoteConfig::DISWP_P_I);
    struct Case {
        const char* prob;
        bool prompts;
    };
    for (const Case& c : {Case{"0", false}, Case{"100", true}}) {
        SCOPED_TRACE(c.prob);
        // The same seed for both cases gives them the same start of the random sequence, so the
        // probability is what differs.
        rt().random().init_state(7);
        RemoteConfig::Merge(key, c.prob);
        events.clear();
        int done = 0;
        for (int i = 0; i < 20; ++i) {
            AdsHelper::Interstitial::ShowWithProb(EInterstitialPlacement::Intersitial, key, [&] { ++done; });
        }
        // Longer than the 30 s time-out, so a show left without an answer has completed too. All
        // 20 callbacks are due at either probability, since a show that is not drawn still
        // completes; the prompts are 0 or 20.
        run_for(31.0);
        EXPECT_EQ(done, 20);
        EXPECT_EQ(std::count(events.begin(), events.end(), "is.Prompt:Intersitial"), c.prompts ? 20 : 0);
    }
    EXPECT_TRUE(logged_fragment("[Kavendro.AdsHelper.Interstitial.ShowWithProb] PROC | prob: 0,  rand: "));
    EXPECT_TRUE(logged("[Kavendro.AdsHelper.Interstitial.ShowWithProb] STOP | prob < rand"));
}

TEST_F(AdsHelperTest, TheIdleStartHoldsTheFirstStageBackUntilTheStartLevel)
{
    RemoteConfig::Merge(RemoteConfig::IS_START_LV, "3");
    // From level 3 on there would be nothing to wait for and the checks below would prove nothing.
    ASSERT_LT(Zuzeze::Data::UserStageData::Level(), 3);
    std::vector<std::string> done;
    AdsHelper::Interstitial::Show_Interstitial([&] { done.push_back("held"); });
    EXPECT_TRUE(AdsHelper::Interstitial::IsIdleWaiting());
    AdsHelper::Interstitial::Show_Interstitial([&] { done.push_back("meanwhile"); });
    EXPECT_EQ(done, Strings{"meanwhile"}) << "answered at once instead of dropped";
    run_frames(3);
    EXPECT_FALSE(sent("is.Prompt:Intersitial"));
    // Climbs from whatever level the start gave: from level 1 it takes two calls. A single step
    // afterwards must be enough for the waiting show to notice.
    while (Zuzeze::Data::UserStageData::Level() < 3) {
        Zuzeze::Data::UserStageData::LevelUp();
    }
    step();
    EXPECT_FALSE(AdsHelper::Interstitial::IsIdleWaiting());
    EXPECT_TRUE(sent("is.Prompt:Intersitial"));
    EXPECT_EQ(Kavendro::Core::User::Stage(), 3);
}

TEST_F(AdsHelperTest, TheBannerLoadsOnce)
{
    ASSERT_TRUE(AdsHelper::Banner::IsLoaded()) << "the game scene loads it at the bottom";
    // Asks for the other edge on purpose of the check below: the position still reads Bottom, so a
    // second load changes nothing, not even the placement.
    AdsHelper::Banner::Load(Kavendro::Ads::EBannerPosition::Top);
    EXPECT_EQ(AdsHelper::Banner::BannerPositionEnum(), Kavendro::Ads::EBannerPosition::Bottom);
}

class AdsHelperStageTwoTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        // Set before rt() brings the runtime up, so that the game starts with it.
        stage = 2;
        rt();
    }
};

TEST_F(AdsHelperStageTwoTest, TheIdleStartGoesAtOnceOnAnotherStage)
{
    RemoteConfig::Merge(RemoteConfig::IS_START_LV, "3");
    std::vector<std::string> events;
    adtest::RecordAdEvents(events);
    AdsHelper::Interstitial::Show_Interstitial({});
    // The same start level of 3 holds the show back in the main fixture's test. Here the prompt is
    // already sent when the call returns, with no frame in between.
    EXPECT_FALSE(AdsHelper::Interstitial::IsIdleWaiting());
    EXPECT_NE(std::find(events.begin(), events.end(), "is.Prompt:Intersitial"), events.end());
    EXPECT_EQ(Kavendro::Core::User::Stage(), 3);
}

// Runs on the plain runtime without the game, so no game scene has loaded the banner beforehand.
class AdsHelperBareTest : public testsupport::RuntimeTest {};

TEST_F(AdsHelperBareTest, ABannerShownBeforeItsLoadWritesOneError)
{
    rt();
    AdsHelper::Banner::Show();
    EXPECT_TRUE(logged("[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요."));
    EXPECT_FALSE(AdsHelper::Banner::IsVisibled());
}

}  // namespace
