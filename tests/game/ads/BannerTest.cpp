// The mediation adapter's bottom banner and medium rectangle on the shipped
// game against the mediation stand-in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ads/AdManager.h"
#include "game/ads/ApplovinAdapter.h"
#include "game/analytics/AnalyticsSender.h"
#include "services/AdMediation.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"
#include "game/ads/AdTestSupport.h"

namespace {

using Kavendro::Ads::AdManager;
using Kavendro::Ads::BannerPosiiton;
using Kavendro::Ads::Adapter::ApplovinAdapter;
using services::Outcome;
using Strings = std::vector<std::string>;

class BannerTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        adapter = dynamic_cast<ApplovinAdapter*>(AdManager::adapter());
        // The tests call banner methods on the adapter itself, so a different adapter type has to
        // stop them here and not at a null pointer.
        ASSERT_NE(adapter, nullptr);
        // The shipped start-up has made its banner: take it away first.
        adapter->HideBanner();
        // The hide gets two frames to take effect before the log is cleared, so none of the
        // start-up's banner calls reach the lists the tests compare.
        run_frames(2);
        mediation().call_log().reset();
    }
    static services::AdMediation& mediation() { return *services::ServiceHub::Current().ad_mediation; }
    /// The banner calls, as "name position-or-unit".
    static Strings bannerCalls()
    {
        // Other mediation calls are left out, so a load running in the background cannot disturb
        // an exact comparison. The position is kept for creations alone.
        Strings out;
        for (const services::Call& c : mediation().call_log().calls()) {
            if (c.name == "create_banner") {
                out.push_back("create " + c.args.value("position", std::string()));
            } else if (c.name == "show_banner" || c.name == "hide_banner" || c.name == "set_banner_width") {
                out.push_back(c.name);
            }
        }
        return out;
    }
    ApplovinAdapter* adapter = nullptr;
};

TEST_F(BannerTest, AShowBeforeAnyLoadIsReservedAndCreatesTheBannerAtTheTop)
{
    {
        // A new adapter has had no LoadBanner() call. It goes out of scope before the check, but
        // its calls stay in the log of the shared mediation service.
        ApplovinAdapter fresh;
        fresh.ShowBanner();
    }
    EXPECT_EQ(bannerCalls(), (Strings{"create top_center", "show_banner"}));
    // Only a load can bring a width, so a banner made by the show alone is created without one.
    EXPECT_EQ(mediation().call_log().count("set_banner_width"), 0u);
}

TEST_F(BannerTest, ShowHideShowCreatesTwiceAndASecondLoadOnlyLogs)
{
    adapter->LoadBanner(BannerPosiiton::BOTTOM, 320.0f);
    // The different position and missing width must have no effect. Both creations below still use
    // bottom_center and set a width.
    adapter->LoadBanner(BannerPosiiton::TOP, std::nullopt);
    EXPECT_TRUE(logged("[ApplovinAdapter.LoadBanner] BEGIN. already loaded banner."));
    adapter->ShowBanner();
    adapter->HideBanner();
    adapter->ShowBanner();
    // Hiding gives the banner up, so the next show has to create it again. It does so from the
    // position and width of the first load.
    EXPECT_EQ(bannerCalls(), (Strings{"set_banner_width", "create bottom_center", "show_banner", "hide_banner",
                                      "set_banner_width", "create bottom_center", "show_banner"}));
}

TEST_F(BannerTest, PositionsMapAndUnknownValuesGoToBottomCentre)
{
    // The values are plain integers, so that 7 and -1, which no named position has, can be cast
    // and tested too.
    struct Case {
        int value;
        const char* name;
    };
    for (const Case& c : {Case{0, "top_center"}, Case{1, "bottom_center"}, Case{2, "top_left"}, Case{3, "top_right"},
                          Case{4, "bottom_left"}, Case{5, "bottom_right"}, Case{7, "bottom_center"},
                          Case{-1, "bottom_center"}}) {
        EXPECT_EQ(ApplovinAdapter::BannerPositionName(static_cast<BannerPosiiton>(c.value)), c.name) << c.value;
    }
}

TEST_F(BannerTest, ARefreshWhileWantedSendsAShowEventAndNotWhenHidden)
{
    std::vector<std::string> events;
    Kavendro::Analytics::AnalyticsSender::AdsBannerEvent().AddHandlerForTests(
        std::make_unique<adtest::AdsRecorder>(&events, "banner"));
    adapter->ShowBanner();
    run_frames(2);
    const std::string& unit = ApplovinAdapter::BannerAdUnitId();
    // The first show sends one event. It is asserted so that the counts of 2 below can be put down
    // to the refresh.
    ASSERT_EQ(std::count(events.begin(), events.end(), "banner.Show:" + unit), 1);
    mediation().raise_banner_refresh(unit);
    run_frames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "banner.Show:" + unit), 2);
    adapter->HideBanner();
    // The service may still refresh a hidden banner. The count stays at 2, so such a refresh is
    // not reported as a show.
    mediation().raise_banner_refresh(unit);
    run_frames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "banner.Show:" + unit), 2);
}

TEST_F(BannerTest, TheMediumRectangleIsReadyAfterItsLoadAndRetriesWithTheBackOff)
{
    EXPECT_TRUE(adapter->IsMRECReady()) << "created at the service's start";
    // Hiding a rectangle that is not up just logs. The same holds for the second show below, which
    // does not reach the service.
    adapter->HideMREC();
    EXPECT_TRUE(logged("[ApplovinAdapter.HideMREC] is not showing"));
    adapter->ShowMREC();
    adapter->ShowMREC();
    EXPECT_TRUE(logged("[ApplovinAdapter.ShowMREC] Already showing."));
    EXPECT_EQ(mediation().call_log().count("show_mrec"), 1u);

    for (int i = 0; i < 3; ++i) {
        mediation().then("load_mrec", Outcome::fail(-1009, "offline"));
    }
    const std::string& unit = ApplovinAdapter::MRECAdUnitId();
    // This failure starts the series, so the first load in the log is already a retry. Three more
    // failures follow, which is why the gaps run 4, 8, 16 and not 2, 4, 8.
    mediation().raise_view_load_failed(false, unit, {-1009, "offline"});
    // The three gaps take 28 s, and the wait before the first retry comes on top, so 40 s is
    // enough for the success to arrive.
    run_for(40.0);
    const std::vector<services::Call> loads = mediation().call_log().calls("load_mrec");
    ASSERT_EQ(loads.size(), 4u) << "three failures, then the success";
    const double fps = 1.0 / engine::time::delta_time();
    const std::vector<int> gaps = {4, 8, 16};
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_NEAR((loads[i + 1].frame - loads[i].frame) / fps, gaps[i], 0.1) << i;
    }
    EXPECT_EQ(adapter->MRECRetryAttempt(), 0);
    EXPECT_TRUE(logged_fragment("adUnitId: " + unit + ",  errorCode: -1009,  errorMsg: offline"));
}

}  // namespace
