// The mediation adapter in the shipped game against the ad-mediation
// stand-in: load retries, the waiting interstitial, the rewarded wait and
// close delay, interval style A, header bidding and the consent handed over.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BuildSetting.h"
#include "app/User.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/compat/TimeSpan.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/AmazonSetting.h"
#include "game/ads/ApplovinAdapter.h"
#include "game/ads/UMPHelper.h"
#include "game/analytics/AnalyticsSender.h"
#include "services/AdMediation.h"
#include "services/ConsentService.h"
#include "services/GameAnalyticsService.h"
#include "services/HeaderBidding.h"
#include "services/TraceService.h"
#include "engine/system/Platform.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"
#include "game/ads/AdTestSupport.h"

namespace {

using Kavendro::Ads::AdManager;
using Kavendro::Ads::Code;
using Kavendro::Ads::Adapter::ApplovinAdapter;
using Kavendro::Statics::RemoteConfig;
using services::Outcome;

// Reads the engine's clock and not the machine's, so the times follow the simulated frames. The
// Local kind goes with the local time it is built from.
engine::compat::DateTime Now()
{
    return engine::compat::DateTime(engine::clock().local_now(), engine::compat::DateTimeKind::Local);
}

// Grows as simulated time passes and drops to about 0 when the adapter stamps LastAdTime with the
// current time.
double SecondsSinceLastAd() { return (Now() - Kavendro::Core::User::LastAdTime()).total_seconds(); }

// The derived fixtures below change what the game finds at start-up by overriding SetUp() or
// on_booted(), and keep these accessors.
class ApplovinAdapterTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }
    services::AdMediation& mediation() { return *services::ServiceHub::Current().ad_mediation; }
    static const std::string& IS() { return ApplovinAdapter::InterstitialAdUnitId(); }
    static const std::string& RV() { return ApplovinAdapter::RewardedAdUnitId(); }
    double now() { return engine::time::time_as_double(); }
};

TEST_F(ApplovinAdapterTest, TheFirstLoadsGoOutAtStartWithTheConsentOutcome)
{
    EXPECT_TRUE(mediation().initialized());
    EXPECT_GE(mediation().loads(IS()), 1);
    EXPECT_GE(mediation().loads(RV()), 1);
    EXPECT_TRUE(AdManager::IsInterstitialReady());
    EXPECT_TRUE(AdManager::IsRewardedAdReady());
    // Comparing with a filled optional also rules out that the flag was not handed over at all: an
    // empty optional is not equal to false.
    EXPECT_EQ(mediation().do_not_sell(), std::optional<bool>(false));
    // The SDK key is handed over and never shown.
    const std::string& key = Kavendro::Ads::AdMediationSetting::Instance()._sdkKey;
    // The length is asserted first, because the two searches below prove something only when a
    // full key was read.
    ASSERT_EQ(key.size(), 86u);
    EXPECT_TRUE(mediation().call_log().never_saw(key));
    EXPECT_FALSE(log().contains_fragment(key));
}

TEST_F(ApplovinAdapterTest, InterstitialLoadFailuresRetryOnADoublingScheduleThatASuccessResets)
{
    // Seven failures are queued. The eighth load finds no scripted outcome left and succeeds,
    // which ends the series.
    for (int i = 0; i < 7; ++i) {
        mediation().then("load_interstitial", Outcome::fail(204, "no fill"));
    }
    // The start-up's loads are already in the log, so the indices below start from this count.
    const std::size_t before = mediation().call_log().count("load_interstitial");
    AdManager::LoadInterstitial();
    // The waits add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s, so 200 s holds the whole series
    // with some room.
    run_for(200.0);
    std::vector<services::Call> loads = mediation().call_log().calls("load_interstitial");
    ASSERT_EQ(loads.size(), before + 8) << "seven failures, then the success";
    // The call log stamps frames, so the gaps are turned into seconds with the fixed frame length.
    const double fps = 1.0 / engine::time::delta_time();
    // The wait doubles with each failure up to 64 s and stays there: the seventh retry waits 64 s
    // again, not 128 s.
    const std::vector<int> expected = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // loads[before] is the test's own request. Gap i therefore lies between failure i + 1 and
        // the retry that answers it, so i = 0 must give 2 s.
        const double seconds = (loads[before + i + 1].frame - loads[before + i].frame) / fps;
        EXPECT_NEAR(seconds, expected[i], 0.1) << "retry " << i + 1;
    }
    auto* adapter = dynamic_cast<ApplovinAdapter*>(AdManager::adapter());
    ASSERT_NE(adapter, nullptr);
    // The success set the counter back. The second half of the test shows the effect on the
    // schedule.
    EXPECT_EQ(adapter->RetryAttempt(), 0);

    mediation().then("load_interstitial", Outcome::fail(204, "no fill"));
    // The success above left an interstitial ready, so it is taken away before a new load is asked
    // for.
    mediation().set_ready(IS(), false);
    AdManager::LoadInterstitial();
    run_for(3.0);
    loads = mediation().call_log().calls("load_interstitial");
    // The last two loads are the new failure and its first retry. They lie 2 s apart, where a
    // counter that was not reset would give 64 s.
    EXPECT_NEAR((loads.back().frame - loads[loads.size() - 2].frame) / fps, 2.0, 0.1) << "the series starts over";
}

TEST_F(ApplovinAdapterTest, AWaitingInterstitialIsShownWhenItsLoadComesInTime)
{
    mediation().set_ready(IS(), false);
    // The load needs 2 s of the 5 s the show may wait. The checks at 1.5 s and 3.0 s lie on both
    // sides of its answer.
    mediation().then("load_interstitial", Outcome::succeed().after_seconds(2.0));
    std::vector<bool> shown;
    AdManager::ShowInterstitial([&](bool s) { shown.push_back(s); }, "x", true, 5.0f);
    run_for(1.5);
    EXPECT_TRUE(shown.empty());
    run_for(1.5);
    EXPECT_EQ(shown, std::vector<bool>{true});
    EXPECT_EQ(mediation().call_log().count("show_interstitial"), 1u);
}

TEST_F(ApplovinAdapterTest, AWaitingInterstitialIsAnsweredFalseAtFiveSecondsAndALaterLoadShowsNothing)
{
    mediation().set_ready(IS(), false);
    // The load answers 3 s after the wait has run out, so the show must be given up first.
    mediation().then("load_interstitial", Outcome::succeed().after_seconds(8.0));
    std::vector<bool> shown;
    AdManager::ShowInterstitial([&](bool s) { shown.push_back(s); }, "x", true, 5.0f);
    // Checks at 4.8 s and 5.2 s pin the false answer to the five-second limit.
    run_for(4.8);
    EXPECT_TRUE(shown.empty());
    run_for(0.4);
    EXPECT_EQ(shown, std::vector<bool>{false});
    // This brings the time to 9.2 s, past the load's 8 s. The interstitial is then ready but stays
    // unshown, because its request has already been answered.
    run_for(4.0);
    EXPECT_TRUE(mediation().is_interstitial_ready(IS()));
    EXPECT_EQ(mediation().call_log().count("show_interstitial"), 0u);
    // The late load must not run the callback a second time.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ApplovinAdapterTest, AnInterstitialWhileARewardedVideoIsPendingIsRefusedAndTheVideoGoesOn)
{
    // With std::nullopt the video gets no scripted end and stays up until Finish() is called,
    // which gives the test time to act while it is pending.
    Kavendro::Ads::AdsHelper::RewardedVideo::ScriptResult(std::nullopt);
    std::vector<Code> codes;
    AdManager::ShowRewardedVideo([&](Code c) { codes.push_back(c); }, "money_box", true, 5.0f);
    run_frames(3);
    std::vector<bool> shown;
    AdManager::ShowInterstitial([&](bool s) { shown.push_back(s); }, "x", true, 5.0f);
    run_frames(2);
    // The refusal comes within two frames. It does not use the five-second wait, which is for an
    // interstitial that is still loading.
    EXPECT_EQ(shown, std::vector<bool>{false});
    EXPECT_TRUE(mediation().showing());
    Kavendro::Ads::AdsHelper::RewardedVideo::Finish(true);
    run_for(1.0);
    // One code in the list means the refused interstitial neither ended the video's request nor
    // answered it twice.
    EXPECT_EQ(codes, std::vector<Code>{Code::REWARED});
}

TEST_F(ApplovinAdapterTest, ARewardedVideoNotLoadedEndsWithATimeOutAfterFiveSeconds)
{
    std::vector<std::string> events;
    adtest::RecordAdEvents(events);
    mediation().set_ready(RV(), false);
    std::vector<Code> codes;
    AdManager::ShowRewardedVideo([&](Code c) { codes.push_back(c); }, "money_box", true, 5.0f);
    run_for(4.8);
    EXPECT_TRUE(codes.empty());
    // The total is now 5.2 s. Together with the empty list at 4.8 s this places the time-out at
    // the five-second limit.
    run_for(0.4);
    EXPECT_EQ(codes, std::vector<Code>{Code::TIME_OUT});
    // The time-out is also reported to analytics as a failed show under the placement of the
    // request, not just to the caller.
    EXPECT_NE(std::find(events.begin(), events.end(), "rv.FailedToShow:money_box:1:6:"), events.end());
}

TEST_F(ApplovinAdapterTest, ARewardedVideoThatBecomesReadyOnTheThirdFrameIsShownThen)
{
    mediation().set_ready(RV(), false);
    std::vector<Code> codes;
    AdManager::ShowRewardedVideo([&](Code c) { codes.push_back(c); }, "money_box", true, 5.0f);  // frame 1
    step();                                                                                        // frame 2
    EXPECT_EQ(mediation().call_log().count("show_rewarded"), 0u);
    // Readiness is looked up again on each frame of the wait, so the show goes out in the very
    // next step and not at the end of the five seconds.
    mediation().set_ready(RV(), true);
    step();  // frame 3
    EXPECT_EQ(mediation().call_log().count("show_rewarded"), 1u);
    EXPECT_TRUE(logged_fragment("[Kavendro.ApplovinAdapter.ShowRewardedVideo] after try load | startTime: "));
}

// The answer is held back for half a second after the close. A change to that delay moves both
// bounds at the end of this test.
TEST_F(ApplovinAdapterTest, TheRewardedAnswerComesHalfASecondAfterTheClose)
{
    // A video closed without its reward still answers SUCCESS. Callers that give something out
    // must therefore test for REWARED and not merely for the absence of an error.
    struct Case {
        bool rewarded;
        Code code;
    };
    for (const Case& c : {Case{true, Code::REWARED}, Case{false, Code::SUCCESS}}) {
        SCOPED_TRACE(Kavendro::Ads::ToString(c.code));
        Kavendro::Ads::AdsHelper::RewardedVideo::ScriptResult(std::nullopt);
        // The second case needs a new video, as the first one used up what was loaded. The half
        // second lets the reload answer before the assertion below.
        run_for(0.5);
        ASSERT_TRUE(AdManager::IsRewardedAdReady());
        std::vector<Code> codes;
        double answeredAt = 0.0;
        // The time is taken inside the callback, so it is the moment of the answer and not the end
        // of the run that follows.
        AdManager::ShowRewardedVideo([&](Code code) { codes.push_back(code); answeredAt = now(); }, "p", true, 5.0f);
        run_frames(3);
        Kavendro::Ads::AdsHelper::RewardedVideo::Finish(c.rewarded);
        // No frame passes between Finish() and this reading, so the measured gap starts at the
        // close itself.
        const double closedAt = now();
        run_for(1.0);
        ASSERT_EQ(codes, std::vector<Code>{c.code});
        EXPECT_GE(answeredAt - closedAt, 0.5);
        // The extra 0.1 s allows for the frames on which the close and the end of the delay are
        // noticed.
        EXPECT_LE(answeredAt - closedAt, 0.6);
    }
}

TEST_F(ApplovinAdapterTest, IntervalStyleAMovesTheLastAdTimeAfterARewardedVideo)
{
    // Each row gives the state before the video and the age LastAdTime must have at the close.
    // That age decides how much of the 60 s interval is still left for the next interstitial.
    struct Case {
        const char* name;
        const char* on;
        double lastAdAgo;    ///< seconds before the video starts
        double videoLength;  ///< seconds the video is up
        double sinceAfter;   ///< seconds from LastAdTime to the close, after it
    };
    const Case cases[] = {
        {"style A, late video", "1", 40.0, 3.0, 40.0},  // the next one 20 s after the close
        {"style A, early video", "1", 10.0, 3.0, 10.0},  // the video's time does not count
        {"off", "0", 40.0, 3.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three values are merged again for every case, as remote config keeps what the case
        // before it set.
        RemoteConfig::Merge(RemoteConfig::IS_ITV_A_ON, c.on);
        RemoteConfig::Merge(RemoteConfig::IS_ITV_A, "20");
        RemoteConfig::Merge(RemoteConfig::IS_INTERVAL, "60");
        Kavendro::Ads::AdsHelper::RewardedVideo::ScriptResult(std::nullopt);
        run_for(0.5);
        // LastAdTime() hands out a reference, so the age is written straight into the user's data.
        // It is set just before the show, to keep the half second above out of the sum.
        Kavendro::Core::User::LastAdTime() = Now() - engine::compat::TimeSpan::from_seconds(c.lastAdAgo);
        AdManager::ShowRewardedVideo([](Code) {}, "p", true, 5.0f);
        run_for(c.videoLength);
        Kavendro::Ads::AdsHelper::RewardedVideo::Finish(true);
        step();  // the close notice reaches the adapter on the main thread
        // The 0.2 s tolerance covers the frames between the close and this reading.
        EXPECT_NEAR(SecondsSinceLastAd(), c.sinceAfter, 0.2);
        // Lets the delayed answer of this video go out before the next case starts another one.
        run_for(1.0);
    }
    // The ages alone could come out right by another path, so the log lines confirm that each of
    // the three branches was really taken.
    EXPECT_TRUE(logged_fragment("[Kavendro.ApplovinAdapter.RewardedVideoAdClosedEvent]  - run Style A | now: "));
    EXPECT_TRUE(logged_fragment("[Kavendro.ApplovinAdapter.RewardedVideoAdClosedEvent]  - run Org Value | now: "));
    EXPECT_TRUE(logged("[Kavendro.ApplovinAdapter.RewardedVideoAdClosedEvent]  - disabled Style A"));
}

TEST_F(ApplovinAdapterTest, WithoutAHeaderBiddingAppIdNoPreBidIsEverAsked)
{
    AdManager::LoadInterstitial();
    run_for(1.0);
    const services::HeaderBidding& bidding = *services::ServiceHub::Current().header_bidding;
    // Neither the start-up nor an explicit load may reach header bidding while its setting has no
    // app id. The service is not even initialized.
    EXPECT_EQ(bidding.requests(), 0);
    EXPECT_FALSE(bidding.call_log().called("initialize"));
}

TEST_F(ApplovinAdapterTest, APauseDuringARewardedVideoPausesItsGameAnalyticsTimer)
{
    services::GameAnalyticsService& ga = *services::ServiceHub::Current().game_analytics;
    AdManager::singleton()->on_app_pause(true);
    // A pause by itself is not enough. The timer belongs to a rewarded video, so without a pending
    // one there is nothing to pause.
    EXPECT_FALSE(ga.call_log().called("pause_timer")) << "no video pending";
    Kavendro::Ads::AdsHelper::RewardedVideo::ScriptResult(std::nullopt);
    AdManager::ShowRewardedVideo([](Code) {}, "money_box", true, 5.0f);
    // No frame runs between the show and the pause, so the video counts as pending from the call
    // itself.
    AdManager::singleton()->on_app_pause(true);
    AdManager::singleton()->on_app_pause(false);
    // The timer goes by the placement passed to the show, and the resume must use the same name to
    // reach it.
    EXPECT_EQ(ga.call_log().last("pause_timer").args["name"], "money_box");
    EXPECT_EQ(ga.call_log().last("resume_timer").args["name"], "money_box");
}

TEST_F(ApplovinAdapterTest, TheHighestRevenueShowIsNotSupported)
{
    // The refusal is an exception and not a code passed to the callback, so a caller cannot treat
    // it like a failed ad.
    EXPECT_THROW(AdManager::ShowHighestRevenueAd([](Code) {}, "p", true, 5.0f), std::logic_error);
}

// With an app id and slot ids: one pre-bid per kind for the first load, its
// answer passed to the mediation load.
class ApplovinAdapterBiddingTest : public ApplovinAdapterTest {
protected:
    // The setting has to be replaced before the base on_booted() runs, because the start-up
    // initializes bidding and sends the first loads from it.
    void on_booted(engine::Runtime& runtime) override
    {
        auto amazon = std::make_shared<Kavendro::Ads::AmazonSetting>();
        // Both platform entries are filled, so the test does not depend on which platform the
        // runtime reports.
        for (auto* info : {&amazon->_aosPlatformInfo, &amazon->_iosPlatformInfo}) {
            info->Id = "bid-app-id";
            // The position in the list decides the kind: banner first, then interstitial, then
            // rewarded.
            info->SlotIds = {"slot-banner", "slot-is", "slot-rv"};
        }
        runtime.resources().override_asset<Kavendro::Ads::AmazonSetting>(Kavendro::Ads::AmazonSetting::RESOURCE_PATH,
                                                                          amazon);
        GameTest::on_booted(runtime);
    }
};

TEST_F(ApplovinAdapterBiddingTest, EachKindIsPreBidOncePerRun)
{
    services::HeaderBidding& bidding = *services::ServiceHub::Current().header_bidding;
    EXPECT_TRUE(bidding.call_log().called("initialize"));
    // The call to initialize is recorded, but the app id must not show up in the log, just like
    // the mediation key.
    EXPECT_TRUE(bidding.call_log().never_saw("bid-app-id"));
    // Taking the interstitial away makes room for a second load in this run. That load must go out
    // without a second bid, so the slot list below still holds each slot once.
    mediation().set_ready(IS(), false);
    AdManager::LoadInterstitial();
    run_for(1.0);
    std::vector<std::string> slots;
    for (const services::Call& call : bidding.call_log().calls("request_bid")) {
        slots.push_back(call.args["slot"]);
        // The start-up's banner is pre-bid too, at banner size.
        const bool banner = call.args["slot"] == "slot-banner";
        // Every kind asks for a width of 320. The height is 50 for the banner and 480 for the two
        // full-screen kinds.
        EXPECT_EQ(call.args["width"], 320);
        EXPECT_EQ(call.args["height"], banner ? 50 : 480);
    }
    // The order in which the kinds ask for bids is not part of the rule, so the names are sorted
    // before the comparison.
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<std::string>{"slot-banner", "slot-is", "slot-rv"}));
    // One extra per bid: each of the three answers is attached to its own mediation load under the
    // same key.
    EXPECT_EQ(mediation().call_log().count("set_local_extra"), 3u);
    EXPECT_EQ(mediation().call_log().last("set_local_extra").args["key"], "amazon_ad_response");
}

// The consent handed to the mediation service follows the consent outcome.
class ApplovinAdapterConsentTest : public ApplovinAdapterTest {
protected:
    // Starts nothing. The consent script has to be known before the game boots, so the test fills
    // the members and boots through restart().
    void SetUp() override {}
    void on_booted(engine::Runtime& runtime) override
    {
        services::ConsentService& consent = *services::ServiceHub::Current().consent;
        // The start-up runs the consent flow: the update gives the status,
        // and a form shown for a missing consent leaves it as it was.
        if (status) {
            consent.set_status_before_form(*status);
            consent.set_status_after_form(*status);
            // The flow's own update is already on its way at boot: a failed
            // one is answered after it.
            if (failUpdate) {
                // The failure is queued right before the request that takes it. The request's
                // callback passes the error to UMPHelper the same way an update's answer would
                // arrive.
                consent.then("request_info_update", Outcome::fail(3, "network"));
                consent.request_info_update(services::Json::object(), [](std::optional<services::ConsentError> error) {
                    Kavendro::Ads::UMPHelper::OnInfoUpdated(error);
                });
            }
        }
        GameTest::on_booted(runtime);
    }
    // While this is empty, on_booted() scripts nothing and the consent service keeps its own
    // defaults.
    std::optional<services::ConsentStatus> status;
    bool failUpdate = false;
};

// Consent is handed over at start-up, so every row needs a boot of its own. A status other than
// Obtained or NotRequired must give a definite false, not an unset value.
TEST_F(ApplovinAdapterConsentTest, ConsentIsGivenOnlyWhenObtainedOrNotRequired)
{
    using services::ConsentStatus;
    struct Case {
        const char* name;
        std::optional<ConsentStatus> status;
        bool failUpdate;
        bool consent;
    };
    const Case cases[] = {
        {"obtained", ConsentStatus::Obtained, false, true},
        {"not required", ConsentStatus::NotRequired, false, true},
        {"required", ConsentStatus::Required, false, false},
        {"not determined", ConsentStatus::Unknown, false, false},
        {"failed update", ConsentStatus::Obtained, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        status = c.status;
        failUpdate = c.failUpdate;
        restart();
        EXPECT_EQ(mediation().has_user_consent(), std::optional<bool>(c.consent));
        // The do-not-sell flag does not follow the consent outcome. It is false in every row.
        EXPECT_EQ(mediation().do_not_sell(), std::optional<bool>(false));
    }
}

}  // namespace

namespace {

// On Android, with header bidding on: the eight traces and their attributes.
class ApplovinAdapterTracesTest : public ApplovinAdapterTest {
protected:
    void SetUp() override
    {
        // The platform must be changed before rt() starts the game, as the ad units and the
        // bidding entry are picked by platform. app() is copied, altered and set back, which keeps
        // its other fields.
        config.configure_platform = [](engine::Platform& platform) {
            engine::AppInfo app = platform.app();
            app.platform = engine::RuntimePlatform::Android;
            platform.set_app(app);
        };
        rt();
    }
    void on_booted(engine::Runtime& runtime) override
    {
        // The traces service has a platform switch of its own, apart from the one set in SetUp().
        services::ServiceHub::Current().traces->set_android(true);
        auto amazon = std::make_shared<Kavendro::Ads::AmazonSetting>();
        // Filling the Android entry is enough here, because SetUp() fixes the platform.
        amazon->_aosPlatformInfo.Id = "bid-app-id";
        amazon->_aosPlatformInfo.SlotIds = {"", "slot-is", "slot-rv"};
        runtime.resources().override_asset<Kavendro::Ads::AmazonSetting>(Kavendro::Ads::AmazonSetting::RESOURCE_PATH,
                                                                          amazon);
        GameTest::on_booted(runtime);
    }
    /// The attribute keys put on `trace`, in order.
    std::vector<std::string> keys(const std::string& trace)
    {
        std::vector<std::string> out;
        // The log holds the attributes of all traces mixed together. Picking by trace name keeps
        // the order within one trace, and that order is what the test compares.
        for (const services::Call& call : services::ServiceHub::Current().traces->call_log().calls("trace.put_attribute")) {
            if (call.args["trace"] == trace) {
                out.push_back(call.args["key"]);
            }
        }
        return out;
    }
};

TEST_F(ApplovinAdapterTracesTest, EveryStepOfALoadAndAShowIsTraced)
{
    using Strings = std::vector<std::string>;
    // Stops the test early if the platform switch did not take effect, since the trace checks
    // below would then fail for a misleading reason.
    ASSERT_EQ(ApplovinAdapter::RewardedAdUnitId(), "stand-in-rv-aos");
    // The first key is put on when the load is sent, the underscored ones when its answer is in.
    const Strings loaded = {"AdUnitId", "AdUnitId_", "Network_", "Placement_"};
    // Nothing has been asked for yet, so these four traces come from the start-up's own pre-bids
    // and loads.
    EXPECT_EQ(keys("KV_IS_LOAD_AZ"), Strings{"AdUnitId"});
    EXPECT_EQ(keys("KV_RV_LOAD_AZ"), Strings{"AdUnitId"});
    EXPECT_EQ(keys("KV_IS_LOAD"), loaded);
    EXPECT_EQ(keys("KV_RV_LOAD"), loaded);

    // A scripted true lets the video end by itself with its reward, so no Finish() is needed here.
    Kavendro::Ads::AdsHelper::RewardedVideo::ScriptResult(true);
    AdManager::ShowRewardedVideo([](Code) {}, "money_box", true, 5.0f);
    AdManager::ShowInterstitial([](bool) {}, "x", true, 5.0f);  // refused: the rewarded one is pending
    run_for(1.0);
    // The rewarded video has ended by now, so this show goes through.
    AdManager::ShowInterstitial([](bool) {}, "x", true, 5.0f);
    run_for(1.0);
    const Strings shown = {"Placement", "AdUnitId", "AdUnitId_", "Network_", "Placement_"};
    const Strings completed = {"AdUnitId", "Network", "Placement", "AdUnitId_", "Network_", "Placement_"};
    EXPECT_EQ(keys("KV_RV_SHOW"), shown);
    // The list must match exactly, so the interstitial refused above may not have left any
    // attribute on the show trace.
    EXPECT_EQ(keys("KV_IS_SHOW"), shown);
    EXPECT_EQ(keys("KV_RV_COMPLETE"), completed);
    EXPECT_EQ(keys("KV_IS_COMPLETE"), completed);

    // A failed load adds the error.
    mediation().then("load_rewarded", Outcome::fail(204, "no fill"));
    // The start-up and the reload after the video have already written to this trace. Only what
    // follows this point belongs to the failing load.
    const std::size_t before = keys("KV_RV_LOAD").size();
    auto* adapter = dynamic_cast<ApplovinAdapter*>(AdManager::adapter());
    ASSERT_NE(adapter, nullptr);
    adapter->LoadRewardedAd();
    run_for(1.0);
    const Strings after = keys("KV_RV_LOAD");
    // Guards the slice below, which needs three new keys. More may follow if another load is
    // traced within the second.
    ASSERT_GE(after.size(), before + 3);
    // A failed load still names its unit but has no network or placement, so Error follows
    // directly after AdUnitId_.
    EXPECT_EQ((Strings{after.begin() + before, after.begin() + before + 3}), (Strings{"AdUnitId", "AdUnitId_", "Error"}));
}

}  // namespace
