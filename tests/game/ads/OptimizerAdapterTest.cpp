// The ad optimizer: units of several ad unit ids loading side by side and the
// adapter showing the best-paying loaded one, against the mediation stand-in.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BuildSetting.h"
#include "app/User.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/compat/DateTime.h"
#include "engine/compat/TimeSpan.h"
#include "game/ads/AdOptimizerUnit.h"
#include "game/ads/AmazonSetting.h"
#include "services/HeaderBidding.h"
#include "game/ads/AdTestSupport.h"
#include "game/ads/ApplovinOptimizerAdapter.h"
#include "game/ads/UMPHelper.h"
#include "services/AdMediation.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Ads::Code;
using Kavendro::Ads::AdOptimizer::AdOptimizerConfig;
using Kavendro::Ads::AdOptimizer::AdOptimizerUnit;
using Kavendro::Ads::Adapter::ApplovinOptimizerAdapter;
using Kavendro::Statics::RemoteConfig;
using services::Outcome;
using Type = AdOptimizerConfig::AdType;

// Walks ForPosition through table rows and compares every setting it derives from a unit's place
// in its list and the remote values R, S and M. Position 0 ignores all three and leaves retrying
// to the service. Later positions take R as the retry count, S as the start attempt and M as the
// largest attempt, each with its own fallback when it is -1.
TEST(AdOptimizerConfigTest, EachListPositionGetsItsStartDelayAndRetrySettings)
{
    struct Case {
        int position, r, s, m;
        int startInterval;
        bool autoRetries;
        int retryCount, startAttempt, maxAttempt;
    };
    // Columns follow Case: position, R, S, M, then the five expected settings. With S missing the
    // start attempt follows the position but stops at 4, so position 5 starts 5 s late yet at
    // attempt 4. A missing M becomes 6. Zero is a real setting and not a missing one, as the last
    // row shows.
    const Case cases[] = {
        // R, S, M missing (-1).
        {0, -1, -1, -1, 0, true, -1, -1, -1},
        {1, -1, -1, -1, 1, false, -1, 1, 6},
        {2, -1, -1, -1, 2, false, -1, 2, 6},
        {4, -1, -1, -1, 4, false, -1, 4, 6},
        {5, -1, -1, -1, 5, false, -1, 4, 6},
        // Set: unit 0 keeps its own values.
        {0, 2, 3, 5, 0, true, -1, -1, -1},
        {1, 2, 3, 5, 1, false, 2, 3, 5},
        {3, 0, 0, 0, 3, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const AdOptimizerConfig config = AdOptimizerConfig::ForPosition(Type::Rewarded, "u", c.position, c.r, c.s, c.m);
        SCOPED_TRACE(c.position);
        EXPECT_EQ(config.StartInterval(), c.startInterval);
        EXPECT_EQ(config.AutoRetries(), c.autoRetries);
        EXPECT_EQ(config.RetryCount(), c.retryCount);
        EXPECT_EQ(config.StartRetryAttempt(), c.startAttempt);
        EXPECT_EQ(config.MaxRetryAttempt(), c.maxAttempt);
    }
}

TEST(AdOptimizerConfigTest, RemoteValuesAndIdsAreReadStrictly)
{
    struct Case {
        const char* text;
        int value;
    };
    // Text that is not wholly a number, or does not fit an int, reads as -1, the mark for a
    // missing value. A configured "-1" therefore cannot be told from no value, while "0" stays 0.
    for (const Case& c : {Case{"", -1}, Case{"-1", -1}, Case{"3", 3}, Case{"3x", -1}, Case{"99999999999", -1},
                          Case{"0", 0}}) {
        EXPECT_EQ(ApplovinOptimizerAdapter::ParseRemoteConfigValue(c.text), c.value) << c.text;
    }
    EXPECT_EQ(ApplovinOptimizerAdapter::RemoveWhitespaceAndNewlines(" ab c\t\r\n"), "abc");
    // These are the UTF-8 bytes of a no-break space and an ideographic space. The literal is split
    // before the b because b is a hex digit and would otherwise be taken into the \xA0 escape.
    EXPECT_EQ(ApplovinOptimizerAdapter::RemoveWhitespaceAndNewlines("a\xC2\xA0" "b\xE3\x80\x80"), "ab");
    // The first syllable ends in the byte 0xA0, so a filter that dropped single bytes instead of
    // whole characters would damage this id.
    EXPECT_EQ(ApplovinOptimizerAdapter::RemoveWhitespaceAndNewlines("유닛"), "유닛");
}

/// An optimizer adapter of its own on the shipped game, with two rewarded
/// and two interstitial ids.
class OptimizerAdapterTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        // The lists are merged before Start creates the adapter. They are untidy on purpose:
        // spaces and a line break around ids, rv-a repeated in the interstitial list, and a
        // closing semicolon that yields an empty entry.
        RemoteConfig::Merge(RemoteConfig::AD_OPTIMIZER_AOS_REWARD, " rv-a ;rv-b\n");
        RemoteConfig::Merge(RemoteConfig::AD_OPTIMIZER_AOS_INTER, "is-a;is-b;rv-a;");
        // In both kinds the second id pays more, so picking the first loaded unit cannot pass for
        // picking the best one. Across kinds is-b pays most.
        mediation().set_unit_revenue("rv-a", 0.01);
        mediation().set_unit_revenue("rv-b", 0.03);
        mediation().set_unit_revenue("is-a", 0.02);
        mediation().set_unit_revenue("is-b", 0.05);
        // Cleared last, so the log holds only what happens from Start on.
        mediation().call_log().reset();
    }
    void TearDown() override
    {
        // Members are destroyed only after TearDown has returned, so without this reset the
        // adapter would outlive the teardown of the game it runs on.
        adapter.reset();
        GameTest::TearDown();
    }
    void Start()
    {
        // Creation is kept out of SetUp so that a test can first change remote values or make
        // loads fail.
        adapter = std::make_unique<ApplovinOptimizerAdapter>();
        adapter->Init([this](const Kavendro::Ads::RevenuePaidInfo& info) {
            ++revenues;
            paid.push_back(info);
        });
        // The second unit of each kind starts 1 s after the first, so 3 s cover both starts and
        // their loads.
        run_for(3.0);  // every unit has loaded
    }
    static services::AdMediation& mediation() { return *services::ServiceHub::Current().ad_mediation; }
    /// Every load of either kind fails (or succeeds again).
    static void FailLoads(bool fail)
    {
        for (const char* call : {"load_interstitial", "load_rewarded"}) {
            mediation().script(call).set_default(fail ? Outcome::fail(204, "no fill") : Outcome::succeed());
        }
    }
    static void StayOpen()
    {
        // Both kinds are scripted because the highest-revenue request may pick either one. The
        // show then stays up until close_shown ends it.
        for (const char* call : {"show_interstitial", "show_rewarded"}) {
            mediation().then(call, Outcome::succeed(services::Json{{"stay_open", true}}));
        }
    }
    std::vector<std::string> ids() const
    {
        std::vector<std::string> out;
        for (AdOptimizerUnit* u : adapter->Units()) {
            out.push_back(u->AdConfig.UnitId());
        }
        return out;
    }
    std::string lastShowCall()
    {
        std::string unit;
        // The loop runs to the end of the log and keeps overwriting, so the result is the unit of
        // the latest show of either kind, or an empty string if nothing was shown.
        for (const services::Call& c : mediation().call_log().calls()) {
            if (c.name == "show_interstitial" || c.name == "show_rewarded") {
                unit = c.args.value("unit", std::string());
            }
        }
        return unit;
    }
    std::unique_ptr<ApplovinOptimizerAdapter> adapter;
    int revenues = 0;
    std::vector<Kavendro::Ads::RevenuePaidInfo> paid;
};

TEST_F(OptimizerAdapterTest, TheTableHoldsBareIdsOnceRewardedFirstAndSkipsEmptyEntries)
{
    Start();
    // Units are stored rewarded list first, so the rv-a in the interstitial list meets an existing
    // entry and is dropped. It stays a rewarded unit.
    EXPECT_EQ(ids(), (std::vector<std::string>{"rv-a", "rv-b", "is-a", "is-b"}));
    EXPECT_TRUE(logged_fragment("the ad unit id rv-a is listed again; the first unit is kept."));
    EXPECT_TRUE(logged_fragment("Interstitial: an empty ad unit id is skipped."));
    EXPECT_EQ(mediation().loads(""), 0);
    // The service's notices for the bare ids reached the units.
    EXPECT_DOUBLE_EQ(adapter->FindUnit("rv-b")->Revenue, 0.03);
    EXPECT_DOUBLE_EQ(adapter->FindUnit("is-b")->Revenue, 0.05);
    EXPECT_EQ(adapter->GetRewardString(), "rv-a: 0.01\nrv-b: 0.03");
    EXPECT_EQ(adapter->GetInterstitialString(), "is-a: 0.02\nis-b: 0.05");
    // Unit 0 lets the service retry by itself, the later ones do not.
    std::vector<std::string> extras;
    for (const services::Call& c : mediation().call_log().calls("set_extra_parameter")) {
        extras.push_back(c.args.value("unit", std::string()) + "=" + c.args.value("value", std::string()));
    }
    // The value sent is the opposite of AutoRetries: position 0 retries by itself and gets
    // "false". Positions are counted per kind, so is-a is a position 0 again.
    EXPECT_EQ(extras, (std::vector<std::string>{"rv-a=false", "rv-b=true", "is-a=false", "is-b=true"}));
    // The consent handed over is the flow's outcome.
    EXPECT_EQ(mediation().has_user_consent(), std::optional<bool>(Kavendro::Ads::UMPHelper::HasUserConsent()));
    const std::string devLog = ApplovinOptimizerAdapter::GetFilteredLogs(ApplovinOptimizerAdapter::LogType::All);
    if (::Kavendro::BuildTools::kIsDevBuild) {
        EXPECT_NE(devLog.find("[All]:MAX SDK Initialized"), std::string::npos) << devLog;
    } else {
        EXPECT_EQ(devLog, "") << "the developer log stays empty outside developer builds";
    }
}

TEST_F(OptimizerAdapterTest, ShowsPickTheBestPayingLoadedUnitAndOnlyItAnswers)
{
    Start();
    StayOpen();
    std::vector<bool> first, second;
    adapter->ShowInterstitial([&](bool s) { first.push_back(s); }, "p1", true, 5.0f);
    // The show stays up until the test closes it.
    run_frames(2);
    EXPECT_EQ(lastShowCall(), "is-b");
    adapter->ShowInterstitial([&](bool s) { second.push_back(s); }, "p2", true, 5.0f);
    EXPECT_EQ(second, std::vector<bool>{false}) << "refused while one is up";
    // Another unit loading or failing meanwhile changes nothing.
    mediation().set_ready("is-a", false);
    adapter->LoadInterstitial("is-a");
    mediation().then("load_interstitial", Outcome::fail(204, "no fill"));
    run_for(1.0);
    // The request is answered at the close and not at the start of the show, so nothing may have
    // arrived yet.
    EXPECT_TRUE(first.empty());
    mediation().close_shown(false);
    run_frames(1);
    EXPECT_EQ(first, std::vector<bool>{true});
    // More than 1 s passed between the show and its close, so the 0.1 s tolerance proves that the
    // stored time is taken at the close.
    EXPECT_NEAR((engine::compat::DateTime(engine::clock().local_now(), engine::compat::DateTimeKind::Local) -
                 Kavendro::Core::User::LastAdTime())
                    .total_seconds(),
                0.0, 0.1);

    std::vector<Code> codes;
    adapter->ShowRewardedVideo([&](Code c) { codes.push_back(c); }, "money", true, 5.0f);
    run_frames(2);
    EXPECT_EQ(lastShowCall(), "rv-b");
    mediation().close_shown(true);
    run_frames(2);
    EXPECT_EQ(codes, std::vector<Code>{Code::REWARED});
}

TEST_F(OptimizerAdapterTest, WithNothingLoadedEachRequestIsAnsweredOnce)
{
    // Set before Start so that not even the first loads succeed and no unit ever holds an ad.
    FailLoads(true);
    Start();
    // The two rewarded requests differ only in their third argument: true ends in FAIL, false in
    // LOAD_FAIL. Comparing whole vectors catches a second answer as well as a missing one.
    std::vector<Code> waited, unwaited;
    adapter->ShowRewardedVideo([&](Code c) { waited.push_back(c); }, "p", true, 5.0f);
    adapter->ShowRewardedVideo([&](Code c) { unwaited.push_back(c); }, "p", false, 5.0f);
    std::vector<bool> shown;
    adapter->ShowInterstitial([&](bool s) { shown.push_back(s); }, "p", true, 5.0f);
    std::vector<Code> highest;
    adapter->ShowHighestRevenueAd([&](Code c) { highest.push_back(c); }, "p", true, 5.0f);
    run_for(2.0);
    EXPECT_EQ(waited, std::vector<Code>{Code::FAIL});
    EXPECT_EQ(unwaited, std::vector<Code>{Code::LOAD_FAIL});
    EXPECT_EQ(shown, std::vector<bool>{false});
    EXPECT_EQ(highest, std::vector<Code>{Code::FAIL});
    FailLoads(false);
}

TEST_F(OptimizerAdapterTest, TheHighestRevenueShowCountsAnInterstitialAsARewardAndTiesGoToRewarded)
{
    Start();
    StayOpen();
    // With both rewarded units empty, the choice is between is-a at 0.02 and is-b at 0.05.
    mediation().set_ready("rv-a", false);
    mediation().set_ready("rv-b", false);
    std::vector<Code> codes;
    adapter->ShowHighestRevenueAd([&](Code c) { codes.push_back(c); }, "p", true, 5.0f);
    run_frames(2);
    EXPECT_EQ(lastShowCall(), "is-b");
    mediation().close_shown(false);
    run_for(3.0);  // every unit reloads
    // The interstitial was closed with false, yet the caller is told REWARED: on this request a
    // finished interstitial is enough.
    EXPECT_EQ(codes, std::vector<Code>{Code::REWARED});

    // Gives the rewarded units their ads back after set_ready took them away. The empty id names
    // no single unit.
    adapter->LoadRewardedAd("");
    run_for(3.0);
    for (AdOptimizerUnit* u : adapter->Units()) {
        // Written only after the loads are done, since a successful load stores the service's own
        // revenue in the unit and would break the tie. With all four at 0.04 the first in table
        // order wins, which is rv-a.
        u->Revenue = 0.04;
    }
    adapter->ShowHighestRevenueAd([&](Code c) { codes.push_back(c); }, "p", true, 5.0f);
    run_frames(2);
    EXPECT_EQ(lastShowCall(), "rv-a");
}

TEST_F(OptimizerAdapterTest, FailedLoadsBackOffPerUnitAndStopAtTheRetryLimit)
{
    // These override the fixture's lists and must be merged before Start. The empty rewarded list
    // leaves two interstitial units, is-a at position 0 and is-b at position 1.
    RemoteConfig::Merge(RemoteConfig::AD_OPTIMIZER_RETRY_COUNT, "1");
    RemoteConfig::Merge(RemoteConfig::AD_OPTIMIZER_AOS_INTER, "is-a;is-b");
    RemoteConfig::Merge(RemoteConfig::AD_OPTIMIZER_AOS_REWARD, "");
    FailLoads(true);
    Start();
    run_for(60.0);
    FailLoads(false);
    // The call log records frame numbers, so the gap between two loads is divided by the frame
    // rate to get seconds.
    const double fps = 1.0 / engine::time::delta_time();
    std::vector<int> frames;
    for (const services::Call& c : mediation().call_log().calls("load_interstitial")) {
        if (c.args.value("unit", std::string()) == "is-b") {
            frames.push_back(c.frame);
        }
    }
    // Unit 1 starts after 1 s at attempt 1: 4 s after its first failure,
    // then its one retry is used up.
    ASSERT_EQ(frames.size(), 2u);
    // A failure raises the attempt before the wait is worked out: from 1 to 2, and 2 to the power
    // of 2 gives 4 s. The two loads are the first one plus the single allowed retry.
    EXPECT_NEAR((frames[1] - frames[0]) / fps, 4.0, 0.2);
    // About 63 s at one retry per 500 ms leave room for some 120 loads, so 60 is a loose lower
    // bound that tolerates frame rounding.
    EXPECT_GE(mediation().loads("is-a"), 60) << "unit 0 retries every 500 ms without limit";
    EXPECT_EQ(adapter->GetRewardString(), "") << "no rewarded unit";
}

TEST_F(OptimizerAdapterTest, PaidImpressionsReachTheManagerWithTheirKindOnTheMainThreadsTurn)
{
    Start();
    services::AdInfo info{"rv-b", "NetB", "money_box"};
    info.network_placement = "np-3";
    info.ad_format = "REWARDED";
    // The first argument selects the kind, true for rewarded and false for interstitial. The
    // amounts differ from the units' load revenues (0.031 against 0.03, 0.012 against 0.02), so
    // the checks below show that the notice's own amount is reported.
    mediation().raise_revenue(true, info, 0.031);
    info.unit = "is-a";
    info.ad_format = "INTER";
    mediation().raise_revenue(false, info, 0.012);
    EXPECT_TRUE(paid.empty()) << "posted, not answered inside the notice";
    // One frame delivers both posted notices, in the order they were raised.
    run_frames(1);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0].AdType, Kavendro::Ads::EAdType::RewardedVideo);
    EXPECT_EQ(paid[0].AdUnitId, "rv-b");
    EXPECT_EQ(paid[0].Placement, "money_box");
    EXPECT_EQ(paid[0].NetworkPlacement, "np-3");
    EXPECT_EQ(paid[0].AdFormat, "REWARDED");
    EXPECT_DOUBLE_EQ(paid[0].Revenue, 0.031);
    EXPECT_EQ(paid[1].AdType, Kavendro::Ads::EAdType::Interstitial);
    EXPECT_EQ(paid[1].AdUnitId, "is-a");
    EXPECT_DOUBLE_EQ(paid[1].Revenue, 0.012);
}

}  // namespace

namespace {

/// Header-bidding slot ids for the video kinds.
class OptimizerBiddingTest : public OptimizerAdapterTest {
protected:
    void on_booted(engine::Runtime& runtime) override
    {
        auto amazon = std::make_shared<Kavendro::Ads::AmazonSetting>();
        // Both platforms get the same ids, so the test does not depend on which one is in use.
        // Index 1 serves interstitials and index 2 rewarded videos.
        for (auto* info : {&amazon->_aosPlatformInfo, &amazon->_iosPlatformInfo}) {
            info->SlotIds = {"", "slot-is", "slot-rv"};
        }
        // The asset is replaced before the base class continues, so whatever it starts already
        // finds these slots.
        runtime.resources().override_asset<Kavendro::Ads::AmazonSetting>(Kavendro::Ads::AmazonSetting::RESOURCE_PATH,
                                                                          amazon);
        GameTest::on_booted(runtime);
    }
};

TEST_F(OptimizerBiddingTest, OnlyEachUnitsFirstLoadIsPreBidAndAnEmptyPlacementIsPassedOn)
{
    services::HeaderBidding& bidding = *services::ServiceHub::Current().header_bidding;
    bidding.call_log().reset();
    Start();
    std::vector<std::string> slots;
    for (const services::Call& c : bidding.call_log().calls("request_bid")) {
        slots.push_back(c.args.value("slot", std::string()) + " " + std::to_string(c.args["width"].get<int>()) + "x" +
                        std::to_string(c.args["height"].get<int>()));
    }
    // Unit 0 of each kind at once, unit 1 a second later.
    EXPECT_EQ(slots, (std::vector<std::string>{"slot-rv 320x480", "slot-is 320x480", "slot-rv 320x480",
                                               "slot-is 320x480"}));
    EXPECT_EQ(mediation().call_log().count("set_local_extra"), 4u);
    // The show below is expected to use is-b, the best-paying interstitial, so the test stops here
    // if it holds no ad.
    ASSERT_TRUE(adapter->FindUnit("is-b")->IsLoaded());

    std::vector<bool> shown;
    adapter->ShowInterstitial([&shown](bool s) { shown.push_back(s); }, "", true, 5.0f);
    run_for(2.0);  // closed, then reloaded at once without a bid
    EXPECT_EQ(shown, std::vector<bool>{true});
    // Still the four bids of the first loads: the reload after the close asked for none.
    EXPECT_EQ(bidding.call_log().count("request_bid"), 4u);
    EXPECT_EQ(mediation().call_log().last("show_interstitial").args["placement"], "");
    EXPECT_GE(mediation().loads("is-b"), 2) << "the close's forced reload waits 0 ms";
}

}  // namespace

namespace {

TEST_F(OptimizerAdapterTest, ARewardedCloseLeavesStyleASecondsOfTheInterstitialInterval)
{
    Start();
    RemoteConfig::Merge(RemoteConfig::IS_ITV_A_ON, "1");
    RemoteConfig::Merge(RemoteConfig::IS_ITV_A, "10");
    RemoteConfig::Merge(RemoteConfig::IS_INTERVAL, "60");
    struct Case {
        double lastAdAgo;  ///< seconds before the video starts
        double expected;   ///< cool-down left after the close
    };
    // 40 s after the last ad, 20 of the 60 s are left when the video starts, and the close cuts
    // that to the 10 s of IS_ITV_A. 20 s after it, 40 s are left, and the close still leaves 40,
    // not 37.
    for (const Case& c : {Case{40.0, 10.0}, Case{20.0, 40.0}}) {
        SCOPED_TRACE(c.lastAdAgo);
        StayOpen();
        const auto now = engine::compat::DateTime(engine::clock().local_now(), engine::compat::DateTimeKind::Local);
        // LastAdTime hands out the stored value itself, so the assignment moves the last ad into
        // the past. It must come before the show, which counts from it.
        Kavendro::Core::User::LastAdTime() = now - engine::compat::TimeSpan::from_seconds(c.lastAdAgo);
        std::vector<Code> codes;
        adapter->ShowRewardedVideo([&codes](Code code) { codes.push_back(code); }, "p", true, 5.0f);
        run_for(3.0);  // the video is up for 3 s
        mediation().close_shown(true);
        run_frames(1);
        ASSERT_EQ(codes, std::vector<Code>{Code::REWARED});
        // Early video: the 3 s in the video do not count toward the interval.
        EXPECT_NEAR(ApplovinOptimizerAdapter::RemainingInterstitialCooltime(), c.expected, 0.2);
        // The next round needs a loaded rewarded unit again.
        run_for(3.0);  // the units reload
    }
}

}  // namespace
