// The ad manager in the shipped game: its gates, the conditional
// interstitial's exposure rules and decision steps, and the delivery of
// results at the next per-frame update.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/User.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/compat/TimeSpan.h"
#include "engine/system/Prefs.h"
#include "game/ads/AdManager.h"
#include "game/devtools/TestLabManager.h"
#include "support/RuntimeFixture.h"
#include "support/game/GameTest.h"
#include "game/ads/AdTestSupport.h"

namespace {

using Kavendro::Ads::AdManager;
using Kavendro::Ads::Code;
using Kavendro::Statics::RemoteConfig;
using Strings = std::vector<std::string>;

// Drives the ad manager through its static calls and checks what callers, the log and the
// analytics recorders receive. Remote and SecondsAgo set the inputs of the exposure rules:
// configuration values and the time of the last ad. Tests that need control over results swap in a
// scripted adapter, which holds the callbacks until the test calls them. A result reported that
// way reaches the caller at a later step(), while a refused request is answered inside the call
// itself.
void Remote(std::string_view key, std::string_view value) { RemoteConfig::Merge(key, value); }

// Counts back from the engine's clock, so the result fits a test that jumps that clock;
// SecondsAgo(0) is the present moment.
engine::compat::DateTime SecondsAgo(double s)
{
    return engine::compat::DateTime(engine::clock().local_now(), engine::compat::DateTimeKind::Local) -
           engine::compat::TimeSpan::from_seconds(s);
}

class AdManagerTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    /// Puts a hand-answered adapter in place of the network's.
    adtest::ScriptedAdapter& Scripted()
    {
        auto adapter = std::make_unique<adtest::ScriptedAdapter>();
        // The reference is taken before the pointer is moved. Moving hands over ownership but
        // leaves the object where it is, so the reference stays good while the manager keeps this
        // adapter.
        adtest::ScriptedAdapter& ref = *adapter;
        AdManager::UseAdapterForTests(std::move(adapter));
        return ref;
    }
};

TEST_F(AdManagerTest, RefusedRequestsAnswerInsideTheCall)
{
    struct Case {
        const char* name;
        bool enable;
        bool testSwitch;
    };
    // Each case closes one gate: the first turns the manager off, the second leaves it on and sets
    // the test switch that disables ads.
    for (const Case& c : {Case{"disabled", false, false}, Case{"test switch", true, true}}) {
        SCOPED_TRACE(c.name);
        AdManager::Enable(c.enable);
        Kavendro::DevTools::TestLabManager::IsDisableAds(c.testSwitch);
        std::vector<Code> codes;
        AdManager::ShowRewardedVideo([&](Code code) { codes.push_back(code); }, "money_box", true, 5.0f);
        // No step() has run, so the answer came inside the call. Comparing the whole vector also
        // shows that it came exactly once.
        EXPECT_EQ(codes, std::vector<Code>{Code::FAIL});
        std::vector<bool> shown;
        AdManager::ShowInterstitial([&](bool s) { shown.push_back(s); }, "x", true, 5.0f);
        EXPECT_EQ(shown, std::vector<bool>{false});
        int plain = 0;
        AdManager::ShowInterstitialByCondition([&] { ++plain; }, "x", true);
        EXPECT_EQ(plain, 1);
    }
    EXPECT_TRUE(logged("[Kavendro.Admanager.ShowRewardedVideo] STOP | placement: money_box, false == enable"));
}

// Uses the plain runtime fixture instead of the game one, so no ad manager exists when the calls
// are made.
class AdManagerBareTest : public testsupport::RuntimeTest {};

TEST_F(AdManagerBareTest, BeforeInitEveryShowFailsAtOnceAndNothingIsReady)
{
    rt();
    std::vector<Code> codes;
    AdManager::ShowRewardedVideo([&](Code code) { codes.push_back(code); }, "p", true, 5.0f);
    EXPECT_EQ(codes, std::vector<Code>{Code::FAIL});
    EXPECT_FALSE(AdManager::IsRewardedAdReady());
    EXPECT_FALSE(AdManager::IsInterstitialReady());
    EXPECT_TRUE(logged("[Kavendro.Admanager.ShowRewardedVideo] STOP | placement: p, error singleton"));
}

TEST_F(AdManagerTest, InitTwiceKeepsOneManagerAndASecondComponentRemovesItself)
{
    AdManager* first = AdManager::singleton();
    ASSERT_NE(first, nullptr);
    int done = 0;
    // A repeated Init still runs its callback, so a caller waiting on it is not left without an
    // answer, but the existing manager stays.
    AdManager::Init([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(AdManager::singleton(), first);
    EXPECT_TRUE(logged("[Kavendro.Admanager.Init] Stop. already inited"));

    engine::Handle<engine::GameObject> other = engine::create_object("AnotherAdManager");
    other->add<AdManager>();
    step();
    // The handle reads null after one step, so the whole object is gone, not just the extra
    // component.
    EXPECT_EQ(other.get(), nullptr);
    EXPECT_EQ(AdManager::singleton(), first);
}

TEST_F(AdManagerTest, CheckInterstitialFollowsItsRulesInOrder)
{
    std::vector<std::string> events;
    adtest::RecordAdEvents(events);
    // Without the stored key the next passing check counts as the first interstitial, which the
    // cool-down part below relies on.
    engine::prefs().delete_key(AdManager::KEY_FIRST_INTERSTITIAL);
    Kavendro::Core::User::LastAdTime() = SecondsAgo(1000);
    // The log line quotes the user's own stage, not the stage passed to the check, so the expected
    // text is built from User::Stage().
    const std::string stageText = std::to_string(Kavendro::Core::User::Stage());

    // The switch comes before the check flag.
    Remote(RemoteConfig::IS_ON, "0");
    EXPECT_FALSE(AdManager::CheckInterstitial(5, false));
    EXPECT_TRUE(logged("[Kavendro.AdManager.CheckInterstitial] Is turned off."));
    Remote(RemoteConfig::IS_ON, "1");
    events.clear();
    EXPECT_TRUE(AdManager::CheckInterstitial(1, false));
    EXPECT_EQ(events, Strings{"ADFN_ISC_2_ON"}) << "no further rule without the check flag";

    // The start stage: below fails, equal passes.
    Remote(RemoteConfig::IS_START_LV, "3");
    EXPECT_FALSE(AdManager::CheckInterstitial(2, true));
    EXPECT_TRUE(logged("[Kavendro.AdManager.CheckInterstitial] Failed to reach the exposure start stage. stage: " +
                       stageText));
    // The first interstitial skips the cool-down, however recent the last ad.
    Kavendro::Core::User::LastAdTime() = SecondsAgo(0);
    EXPECT_TRUE(AdManager::IsFirstInterstitial());
    EXPECT_TRUE(AdManager::CheckInterstitial(3, true));
    // Passing the check is enough to use up the first-time exemption, although no ad was shown.
    // The preference is set to 1 at the same moment.
    EXPECT_FALSE(AdManager::IsFirstInterstitial());
    EXPECT_EQ(engine::prefs().get_int(AdManager::KEY_FIRST_INTERSTITIAL), 1);

    // A cool-down below 5 s counts as 5; the log gives the raw value.
    struct Cool {
        const char* interval;
        double ago;
        bool passes;
    };
    // An interval of 3 with the last ad 4.5 s ago shows the floor at work: 4.5 is past 3 but short
    // of 5, so it fails, while 5.5 passes.
    for (const Cool& c : {Cool{"0", 4.0, false}, Cool{"0", 6.0, true}, Cool{"3", 4.5, false}, Cool{"3", 5.5, true}}) {
        SCOPED_TRACE(std::string("IS_INTERVAL ") + c.interval + ", " + std::to_string(c.ago) + " s ago");
        Remote(RemoteConfig::IS_INTERVAL, c.interval);
        Remote(RemoteConfig::IS_N_SECSHOW, "1000;1000");
        Kavendro::Core::User::LastAdTime() = SecondsAgo(c.ago);
        EXPECT_EQ(AdManager::IsIntervalOver(), c.passes);
    }
    EXPECT_TRUE(logged_fragment(",  interval: 3"));

    // "60;2": the call that opens a window is not counted, two more pass,
    // the fourth fails; a new window opens after 60 s.
    Remote(RemoteConfig::IS_INTERVAL, "60");
    Remote(RemoteConfig::IS_N_SECSHOW, "60;2");
    // Moves past the window that the earlier passing check may have opened, so the first call
    // below opens a new one.
    rt().clock().jump(1001);
    // Set after the jump, because it is relative to the current time. 100 s is beyond the 60 s
    // cool-down, so the impression counter is the rule left to refuse a call.
    Kavendro::Core::User::LastAdTime() = SecondsAgo(100);
    const std::vector<bool> expected = {true, true, true, false};
    // The counter is raised before it is compared: call 1 opens the window at 0, calls 2 and 3
    // bring it to 1 and 2, and call 4 brings it to 3, which is over the limit of 2.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(AdManager::CheckInterstitial(3, true), expected[i]) << "call " << i + 1;
    }
    EXPECT_TRUE(logged("[Kavendro.AdManager.CheckInterstitial] More than 2 impressions were called per 60 seconds."));
    EXPECT_EQ(AdManager::CurrentAdCounter(), 3);
    // 61 s is just past the 60 s window, so the next call opens a new one and the counter is back
    // at 0.
    rt().clock().jump(61);
    Kavendro::Core::User::LastAdTime() = SecondsAgo(100);
    EXPECT_TRUE(AdManager::CheckInterstitial(3, true));
    EXPECT_EQ(AdManager::CurrentAdCounter(), 0);

    // A value of one part reads 0;0: a call in the same instant as the
    // window's opening fails.
    Remote(RemoteConfig::IS_N_SECSHOW, "60");
    rt().clock().jump(61);
    EXPECT_TRUE(AdManager::CheckInterstitial(3, true));
    // The clock has not moved since the window opened, so the window of 0 seconds is not over yet,
    // and this call raises the counter to 1, above the limit of 0.
    EXPECT_FALSE(AdManager::CheckInterstitial(3, true));
    EXPECT_TRUE(logged("[Kavendro.AdManager.CheckInterstitial] More than 0 impressions were called per 0 seconds."));
}

TEST_F(AdManagerTest, APassedConditionalInterstitialSendsEveryStepInOrder)
{
    // Start stage 1 and a cleared first-time key let the request through the stage and cool-down
    // rules.
    Remote(RemoteConfig::IS_START_LV, "1");
    engine::prefs().delete_key(AdManager::KEY_FIRST_INTERSTITIAL);
    ASSERT_TRUE(AdManager::IsInterstitialReady()) << "the stand-in network loaded one at start";
    std::vector<std::string> events;
    adtest::RecordAdEvents(events);
    std::vector<bool> shown;
    // The empty placement turns up as levelend in the Start and Show events below.
    AdManager::ShowInterstitialByCondition([&](bool s) { shown.push_back(s); }, "", true);
    EXPECT_TRUE(shown.empty());
    run_for(0.5);
    EXPECT_EQ(shown, std::vector<bool>{true});
    // Custom events and the interstitial family's events share one list, so their relative order
    // is checked too: Start falls between steps 5 and 6, and Show comes after the closing
    // ADFN_ISC_E.
    const Strings golden = {
        "ADFN_ISC_S",          "ADFN_ISC_1_CHECK", "ADFN_ISC_2_ON",   "ADFN_ISC_3_LV",    "ADFN_ISC_4_INTER",
        "ADFN_ISC_5_N_N",      "is.Start:levelend", "ADFN_ISC_6_TRY", "ADFN_ISC_7_CALLBACK", "ADFN_ISC_8_ID",
        "ADFN_ISC_9_READY",    "ADFN_ISC_10_CALL", "ADFN_ISC_E",      "is.Show:levelend",
    };
    EXPECT_EQ(events, golden);
}

TEST_F(AdManagerTest, ARefusedConditionalInterstitialStopsAfterTheSwitchAndLoadsWhenNoneIsReady)
{
    Remote(RemoteConfig::IS_ON, "0");
    adtest::ScriptedAdapter& adapter = Scripted();
    // With nothing ready, the refused request must still ask the adapter to load one, which the
    // count of 1 below shows.
    adapter.interstitialReady = false;
    std::vector<std::string> events;
    adtest::RecordAdEvents(events);
    int calls = 0;
    AdManager::ShowInterstitialByCondition([&] { ++calls; }, "paused", true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events, (Strings{"ADFN_ISC_S", "ADFN_ISC_1_CHECK", "ADFN_ISC_2_ON"}));
    EXPECT_EQ(adapter.loadInterstitial, 1);
    // The caller was already answered inside the call; further frames must not answer it again.
    run_frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(AdManagerTest, ResultsReachTheirCallersAtTheNextUpdateRewardedFirst)
{
    adtest::ScriptedAdapter& adapter = Scripted();
    std::vector<std::string> order;
    // Captured by reference: the callbacks are made now but subtract the value set just before the
    // report, so the number they add is the count of frames between report and delivery.
    int reportFrame = -1;
    AdManager::ShowRewardedVideo(
        [&](Code code) { order.push_back("rv " + std::string(Kavendro::Ads::ToString(code)) + " " +
                                         std::to_string(engine::time::frame_count() - reportFrame)); },
        "money_box", true, 5.0f);
    AdManager::ShowInterstitial(
        [&](bool s) { order.push_back(std::string("is ") + (s ? "true" : "false") + " " +
                                      std::to_string(engine::time::frame_count() - reportFrame)); },
        "x", true, 5.0f);
    step();
    // Reported after this frame's update, interstitial first: neither is
    // answered inside the report.
    reportFrame = engine::time::frame_count();
    adapter.interstitial(true);
    adapter.rewarded(Code::REWARED);
    EXPECT_TRUE(order.empty());
    step();
    // The trailing 1 means delivery one frame after the report. The rewarded result comes first
    // although the interstitial was reported first.
    EXPECT_EQ(order, (Strings{"rv REWARED 1", "is true 1"}));
}

TEST_F(AdManagerTest, ATakenOverSlotAnswersTheEarlierCallerAtTheNextDelivery)
{
    adtest::ScriptedAdapter& adapter = Scripted();
    std::vector<std::string> answers;
    AdManager::ShowRewardedVideo([&](Code c) { answers.push_back("rv1 " + std::string(Kavendro::Ads::ToString(c))); },
                                 "a", true, 5.0f);
    AdManager::ShowRewardedVideo([&](Code c) { answers.push_back("rv2 " + std::string(Kavendro::Ads::ToString(c))); },
                                 "b", true, 5.0f);
    AdManager::ShowInterstitial([&](bool s) { answers.push_back(std::string("is1 ") + (s ? "1" : "0")); }, "c", true,
                                5.0f);
    AdManager::ShowInterstitial([&](bool s) { answers.push_back(std::string("is2 ") + (s ? "1" : "0")); }, "d", true,
                                5.0f);
    // Taking over a slot does not answer the earlier caller on the spot; its refusal waits for the
    // next delivery.
    EXPECT_TRUE(answers.empty());
    adapter.rewarded(Code::SUCCESS);
    step();
    // Only a rewarded result was reported, yet the replaced interstitial caller gets its false in
    // the same step. The current interstitial caller keeps waiting for its own result.
    EXPECT_EQ(answers, (Strings{"rv1 FAIL", "rv2 SUCCESS", "is1 0"}));
    adapter.interstitial(true);
    step();
    EXPECT_EQ(answers.back(), "is2 1");
    EXPECT_EQ(answers.size(), 4u);
}

TEST_F(AdManagerTest, ARequestMadeInsideADeliveredCallbackKeepsItsOwnCallback)
{
    adtest::ScriptedAdapter& adapter = Scripted();
    std::vector<std::string> answers;
    AdManager::ShowRewardedVideo(
        [&](Code) {
            answers.push_back("first");
            // This request is made while the first result is being delivered. If the manager
            // cleared its slot after running the callback instead of before, the new callback
            // would be lost.
            AdManager::ShowRewardedVideo([&](Code c) { answers.push_back("second " + std::string(Kavendro::Ads::ToString(c))); },
                                         "again", true, 5.0f);
        },
        "p", true, 5.0f);
    adapter.rewarded(Code::REWARED);
    step();
    // The inner request has replaced the adapter's stored callback, so this call answers the
    // second request.
    adapter.rewarded(Code::TIME_OUT);
    step();
    EXPECT_EQ(answers, (Strings{"first", "second TIME_OUT"}));
}

TEST_F(AdManagerTest, TheBannerIsShownOnceAndHiddenOnlyWhenShown)
{
    adtest::ScriptedAdapter& adapter = Scripted();
    // Forces the flag to false, so the first hide starts from a known state and must stop before
    // it reaches the adapter.
    AdManager::IsVisibleBanner(false);
    AdManager::HideBanner();
    EXPECT_EQ(adapter.hideBanner, 0);
    EXPECT_TRUE(logged("[KV.AdManager.HideBanner] STOP | false == IsVisibleBanner"));
    AdManager::ShowBanner();
    AdManager::ShowBanner();
    EXPECT_EQ(adapter.showBanner, 1);
    EXPECT_TRUE(logged("[KV.AdManager.ShowBanner] STOP | enable: True,  IsVisibleBanner: True"));
    AdManager::HideBanner();
    EXPECT_EQ(adapter.hideBanner, 1);
    EXPECT_FALSE(AdManager::IsVisibleBanner());
}

TEST_F(AdManagerTest, RevenueReachesListenersUnlessTheRecordIsEmpty)
{
    std::vector<double> paid;
    engine::compat::EventToken token =
        AdManager::OnRevenuePaid().add([&](const Kavendro::Ads::RevenuePaidInfo& info) { paid.push_back(info.Revenue); });
    // A default-made record is dropped; the next one, with 0.25, gets through. Listeners run
    // inside the call, so no step() is needed.
    AdManager::InvokeRevenuePaid({});
    AdManager::InvokeRevenuePaid({Kavendro::Ads::EAdType::RewardedVideo, "unit", "p", "np", "fmt", 0.25});
    EXPECT_EQ(paid, std::vector<double>{0.25});
    // The listener refers to the local vector, so it is removed before that vector goes out of
    // scope.
    AdManager::OnRevenuePaid().remove(token);
}

}  // namespace
