// The banner and medium rectangle shared by the mediation adapters, in both
// adapters' forms, against the mediation and header-bidding stand-ins. The
// single-unit adapter's own form is covered in BannerTest.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LogClassPrinter.h"
#include "engine/Engine.h"
#include "game/ads/AmazonSetting.h"
#include "game/ads/StickyAdViews.h"
#include "services/AdMediation.h"
#include "services/HeaderBidding.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Ads::BannerPosiiton;
using Kavendro::Ads::Adapter::StickyAdViews;
using services::Outcome;

/// Header bidding off (no app id) but a banner slot id set.
class StickyAdViewsTest : public testsupport::GameTest {
protected:
    void on_booted(engine::Runtime& runtime) override
    {
        auto amazon = std::make_shared<Kavendro::Ads::AmazonSetting>();
        // Both platforms get the same ids, so the result does not depend on which one the test
        // runs as. Only the first slot, the banner's, is filled.
        for (auto* info : {&amazon->_aosPlatformInfo, &amazon->_iosPlatformInfo}) {
            info->SlotIds = {"slot-banner", "", ""};
        }
        runtime.resources().override_asset<Kavendro::Ads::AmazonSetting>(Kavendro::Ads::AmazonSetting::RESOURCE_PATH,
                                                                          amazon);
        GameTest::on_booted(runtime);
    }
    // The logs are cleared after the boot, so the counts in the tests start from zero whatever was
    // called while starting.
    void SetUp() override
    {
        rt();
        mediation().call_log().reset();
        bidding().call_log().reset();
    }
    static services::AdMediation& mediation() { return *services::ServiceHub::Current().ad_mediation; }
    static services::HeaderBidding& bidding() { return *services::ServiceHub::Current().header_bidding; }

    // The default options stand for the single-unit form and these for the optimizer form: it asks
    // for a bid even with header bidding off and leaves out the banner's failure and show/hide
    // logs. The printer is passed as a plain pointer and must outlive the views built with it.
    static StickyAdViews::Options OptimizerForm(Kavendro::Util::LogClassPrinter* printer)
    {
        StickyAdViews::Options o;
        o.bidOnlyWithHeaderBidding = false;
        o.logBannerLoadFailure = false;
        o.logBannerShowHide = false;
        o.printer = printer;
        return o;
    }
    // The name becomes part of the log prefix: a line from ShowMREC starts with
    // [Kavendro.Ads.Adapter.Applovin.ShowMREC].
    Kavendro::Util::LogClassPrinter printer{"Ads.Adapter.Applovin", "#afeeee"};
};

TEST_F(StickyAdViewsTest, ThePreBidFollowsTheFormAndTheHeaderBiddingState)
{
    struct Case {
        bool bidOnlyWithHeaderBidding;
        bool headerBiddingOn;
        bool bids;
    };
    // A bid is left out when the form insists on header bidding and it is off, as in the first
    // case. The other two cases each lift one of these conditions and expect one bid.
    for (const Case& c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
        bidding().call_log().reset();
        mediation().call_log().reset();
        StickyAdViews::Options options;
        options.bidOnlyWithHeaderBidding = c.bidOnlyWithHeaderBidding;
        StickyAdViews views(options);
        views.SetHeaderBiddingOn(c.headerBiddingOn);
        views.LoadBanner(BannerPosiiton::BOTTOM_RIGHT, std::nullopt);
        run_frames(2);
        EXPECT_EQ(bidding().call_log().count("request_bid"), c.bids ? 1u : 0u) << c.bidOnlyWithHeaderBidding;
        // Asserted rather than expected, because the next line reads the last create_banner call
        // and needs one to exist.
        ASSERT_EQ(mediation().call_log().count("create_banner"), 1u) << "created with or without a bid";
        EXPECT_EQ(mediation().call_log().last("create_banner").args["position"], "bottom_right");
        EXPECT_TRUE(views.IsBannerLoaded());
        if (c.bids) {
            EXPECT_EQ(mediation().call_log().last("set_local_extra").args["key"], "amazon_ad_response");
        }
    }
}

TEST_F(StickyAdViewsTest, AFailedBidStillCreatesTheBannerWithTheError)
{
    // The outcome has to be queued before ShowBanner(), which sets off the bid by itself when no
    // banner is loaded.
    bidding().then("request_bid", Outcome::fail(-1, "no bid"));
    StickyAdViews views(OptimizerForm(&printer));
    views.ShowBanner();
    run_frames(2);
    EXPECT_EQ(mediation().call_log().last("set_local_extra").args["key"], "amazon_ad_error");
    EXPECT_EQ(mediation().call_log().count("create_banner"), 1u);
    EXPECT_EQ(mediation().call_log().count("show_banner"), 1u) << "the reserved show";
}

TEST_F(StickyAdViewsTest, ABannerLoadFailureIsLoggedOnlyInTheSingleUnitForm)
{
    for (const bool optimizer : {false, true}) {
        StickyAdViews views(optimizer ? OptimizerForm(&printer) : StickyAdViews::Options{});
        views.Start(nullptr);
        views.LoadBanner(BannerPosiiton::TOP, std::nullopt);
        run_for(1.0);  // the creation and its loaded notice
        ASSERT_TRUE(views.IsBannerLoaded());
        // The text differs by form, so the line logged in the first round cannot be mistaken for
        // one from the second.
        const std::string error = optimizer ? "-7 optimizer" : "-7 single";
        // The first argument picks the view: true is the banner, false the medium rectangle.
        mediation().raise_view_load_failed(true, StickyAdViews::BannerAdUnitId(), {-7, error});
        run_frames(1);
        EXPECT_FALSE(views.IsBannerLoaded()) << optimizer;
        EXPECT_EQ(logged_fragment("errorMsg: " + error), !optimizer);
        // The next show creates the banner again.
        mediation().call_log().reset();
        views.ShowBanner();
        run_for(1.0);
        EXPECT_EQ(mediation().call_log().count("create_banner"), 1u) << optimizer;
        views.HideBanner();
    }
}

TEST_F(StickyAdViewsTest, TheOptimizerFormWritesTheMediumRectangleThroughItsPrinter)
{
    StickyAdViews views(OptimizerForm(&printer));
    views.ShowMREC();
    // Before Start() a show is refused with a log line and is not kept for later, as the single
    // show_mrec counted below confirms.
    EXPECT_TRUE(logged("[Kavendro.Ads.Adapter.Applovin.ShowMREC] STOP | is not ready."));
    views.Start(nullptr);
    run_frames(2);
    ASSERT_TRUE(views.IsMRECReady());
    EXPECT_TRUE(logged("[Kavendro.Ads.Adapter.Applovin.OnMRecAdLoadedEvent] BEGIN | adUnitId: " +
                       StickyAdViews::MRECAdUnitId()));
    // Start() has already set up the medium rectangle, so a further call ends early with a log
    // line.
    views.InitializeMREC();
    EXPECT_TRUE(logged("[Kavendro.Ads.Adapter.Applovin.InitializeMREC] END | Already initialized"));
    views.ShowMREC();
    views.ShowMREC();
    EXPECT_TRUE(logged("[Kavendro.Ads.Adapter.Applovin.ShowMREC] STOP | Already showing."));
    views.HideMREC();
    views.HideMREC();
    EXPECT_TRUE(logged("[Kavendro.Ads.Adapter.Applovin.HideMREC] STOP | is not showing"));
    // Two accepted calls reach the mediation, one show and one hide. The repeated and the early
    // ones stop inside the views.
    EXPECT_EQ(mediation().call_log().count("show_mrec"), 1u);
    EXPECT_EQ(mediation().call_log().count("hide_mrec"), 1u);

    // Failures retried after 2, 4, 8 s, not at once.
    for (int i = 0; i < 2; ++i) {
        mediation().then("load_mrec", Outcome::fail(-1009, "offline"));
    }
    // This failure starts the first wait. The two queued outcomes then fail the first two retries,
    // and the third succeeds.
    mediation().raise_view_load_failed(false, StickyAdViews::MRECAdUnitId(), {-1009, "offline"});
    run_frames(1);
    EXPECT_TRUE(logged_fragment("OnMRecAdLoadFailedEvent] BEGIN | adUnitId: " + StickyAdViews::MRECAdUnitId() +
                                ",  errorCode: -1009,  errorMsg: offline"));
    run_for(1.5);
    // The log has not been cleared since SetUp(), so the zero also shows that the first load did
    // not go through load_mrec.
    EXPECT_EQ(mediation().call_log().count("load_mrec"), 0u) << "no retry at once";
    // The retries fall at about 2, 6 and 14 s after the failure, so 1.5 + 20 s cover all three.
    run_for(20.0);
    const std::vector<services::Call> loads = mediation().call_log().calls("load_mrec");
    ASSERT_EQ(loads.size(), 3u);
    // Calls are stamped with frame numbers, so the gaps are turned into seconds through the frame
    // rate. At 60 frames a second, 240 frames between two loads are 4 s.
    const double fps = 1.0 / engine::time::delta_time();
    EXPECT_NEAR((loads[1].frame - loads[0].frame) / fps, 4.0, 0.1);
    EXPECT_NEAR((loads[2].frame - loads[1].frame) / fps, 8.0, 0.1);
    EXPECT_EQ(views.MRECRetryAttempt(), 0) << "reset by the load";
}

}  // namespace
