// App-open ads through their own adapter and the app-open ad stand-in, and
// the audio-ad placeholder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/system/Prefs.h"
#include "game/ads/AdTestSupport.h"
#include "game/ads/AdmobAdapter.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/devtools/TestLabManager.h"
#include "services/AppOpenAds.h"
#include "services/AttributionService.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Ads::AppOpenAdManager;
using Kavendro::Ads::AudioAdManager;
using services::Outcome;

/// The ad recorder with the load event too.
struct OpenAdRecorder : adtest::AdsRecorder {
    using AdsRecorder::AdsRecorder;
    // Puts the load event into the same journal as the show events, so the order between the two
    // can be compared in one list.
    void Load(const std::string& p) override { Put("Load:" + p); }
};

class AppOpenAdTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        run_for(1.0);  // the start-up's load has answered
        // The recorder and the log reset both come after the start-up's load has answered. The
        // load counts in the tests below are therefore reloads that the test itself caused.
        Kavendro::Analytics::AnalyticsSender::AdsAppOpen().AddHandlerForTests(
            std::make_unique<OpenAdRecorder>(&events, "open"));
        ads().call_log().reset();
    }
    static services::AppOpenAds& ads() { return *services::ServiceHub::Current().app_open_ads; }
    static AppOpenAdManager& manager() { return AppOpenAdManager::Instance(); }
    std::vector<std::string> events;
};

TEST_F(AppOpenAdTest, AShowSendsItsEventsAndACloseReloads)
{
    ASSERT_TRUE(manager().IsAdAvailable()) << "the start-up loads one";
    // With stay_open the ad stays up until close_shown(), so the second request below meets an ad
    // that is still showing.
    ads().then("show", Outcome::succeed(services::Json{{"stay_open", true}}));
    manager().ShowAdIfAvailable();
    run_frames(2);
    EXPECT_TRUE(manager().IsShowingAd());
    manager().ShowAdIfAvailable();
    EXPECT_TRUE(logged("[Kavendro.AppOpenAdapter.AdmobAdapter.ShowAdIfAvailable] STOP | Is showing ad"));
    // The slow answer opens a window to look into: two frames after the close no ad is there, and
    // 2.5 s later, past the 2 s, the reload has delivered one.
    ads().then("load", Outcome::succeed().after_seconds(2.0));
    ads().close_shown();
    run_frames(2);
    EXPECT_FALSE(manager().IsShowingAd());
    EXPECT_FALSE(manager().IsAdAvailable()) << "until the reload answers";
    run_for(2.5);
    EXPECT_TRUE(manager().IsAdAvailable());
    // The second request was stopped in the adapter, so the service saw one show for two calls.
    EXPECT_EQ(ads().call_log().count("show"), 1u);
    EXPECT_EQ(ads().call_log().count("load"), 1u);
    // The load event is sent after the show is asked for, as the family has it.
    EXPECT_EQ(events, (std::vector<std::string>{"open.Load:app_open", "open.Show:app_open", "open.Complete:app_open"}));
}

TEST_F(AppOpenAdTest, AFailedShowReportsAndReloadsAndAFailedLoadLeavesNoAd)
{
    // Both outcomes are queued before the show, because the failed show starts the reload without
    // another call from the test.
    ads().then("show", Outcome::fail(3, "expired"));
    ads().then("load", Outcome::fail(2, "no fill"));
    manager().ShowAdIfAvailable();
    run_for(1.0);
    EXPECT_EQ(events.back(), "open.FailedToShow:app_open:2:0:expired");
    EXPECT_EQ(ads().call_log().count("load"), 1u);
    EXPECT_FALSE(manager().IsAdAvailable());
    EXPECT_TRUE(logged("[Kavendro.AppOpenAdapter.AdmobAdapter.LoadAd] STOP | Failed to load ad. reason: no fill"));
    // Neither the show nor the reload left an ad, so this request ends at the availability check
    // with its own log line.
    manager().ShowAdIfAvailable();
    EXPECT_TRUE(logged("[Kavendro.AppOpenAdapter.AdmobAdapter.ShowAdIfAvailable] STOP | is not ad available"));
}

TEST_F(AppOpenAdTest, TheTestSwitchBlocksTheShow)
{
    // The switch is static and not part of the manager. It is held on over the two frames a show
    // would get, then set back before the checks.
    Kavendro::DevTools::TestLabManager::IsDisableAds(true);
    manager().ShowAdIfAvailable();
    run_frames(2);
    Kavendro::DevTools::TestLabManager::IsDisableAds(false);
    EXPECT_EQ(ads().call_log().count("show"), 0u);
    // A blocked show does not use up the loaded ad.
    EXPECT_TRUE(manager().IsAdAvailable());
}

TEST_F(AppOpenAdTest, PaidMicrosReachAttributionInUnits)
{
    // The service reports micros, and attribution gets units: 1500000 / 1000000 = 1.5.
    ads().then("show", Outcome::succeed(services::Json{{"micros", 1500000}, {"currency", "USD"}}));
    manager().ShowAdIfAvailable();
    run_frames(3);
    const services::AttributionService& attribution = *services::ServiceHub::Current().attribution;
    ASSERT_TRUE(attribution.call_log().called("track_ad_revenue"));
    const services::Call paid = attribution.call_log().last("track_ad_revenue");
    EXPECT_EQ(paid.args["source"], "admob_sdk");
    EXPECT_DOUBLE_EQ(paid.args["revenue"].get<double>(), 1.5);
    EXPECT_EQ(paid.args["currency"], "USD");
    EXPECT_EQ(paid.args["network"], "ADMOB");
    EXPECT_EQ(paid.args["placement"], "APP_OPEN");

    // A paid event without a value is logged and dropped, so the revenue count below stays at the
    // 1 from the real show.
    ads().raise_paid(std::nullopt, "");
    run_frames(1);
    EXPECT_TRUE(logged("[Kavendro.AppOpenAdapter.AdmobAdapter.OnAdPaid] value is null"));
    EXPECT_EQ(attribution.call_log().count("track_ad_revenue"), 1u);
}

TEST_F(AppOpenAdTest, TheStoredSwitchIsSavedOnlyWhenItChanges)
{
    // The 7 marks an untouched preference. Setting the switch to false, which it already is, must
    // leave the 7 in place, while the change to true overwrites it with 1.
    engine::prefs().set_int(AppOpenAdManager::PREF_KEY_ENABLE_OPEN_APP_ADS, 7);
    manager().IsEnableOpenAppAds(false);
    EXPECT_EQ(engine::prefs().get_int(AppOpenAdManager::PREF_KEY_ENABLE_OPEN_APP_ADS, 0), 7) << "unchanged";
    manager().IsEnableOpenAppAds(true);
    EXPECT_EQ(engine::prefs().get_int(AppOpenAdManager::PREF_KEY_ENABLE_OPEN_APP_ADS, 0), 1);
    restart();
    EXPECT_TRUE(AppOpenAdManager::Instance().IsEnableOpenAppAds()) << "saved at once, kept over a kill";
}

TEST_F(AppOpenAdTest, TheAudioPlaceholderNeverCallsBack)
{
    AudioAdManager& audio = AudioAdManager::Instance();
    int calls = 0;
    audio.LoadAd();
    // The callback is accepted but not run, so a caller that waits for its answer before going on
    // would wait forever.
    audio.ShowAdIfAvailable([&calls](bool) { ++calls; });
    run_frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(audio.IsAdAvailable());
    EXPECT_FALSE(audio.IsShowingAd());
}

}  // namespace
