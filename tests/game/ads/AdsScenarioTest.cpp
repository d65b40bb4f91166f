// After the shipped game's start-up, with the stand-in network taking 2 s
// for each load: a rewarded video asked for through the ads helper is
// watched, and a conditional interstitial is shown, each step reaching the
// analytics router's delegators.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/User.h"
#include "engine/Engine.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsHelper.h"
#include "services/AdMediation.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"
#include "game/ads/AdTestSupport.h"

namespace {

using Kavendro::Ads::AdManager;
using Kavendro::Ads::AdsHelper;
using Strings = std::vector<std::string>;

class AdsScenarioTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        set_remote_default("IS_START_LV", "1");
        rt();
    }
    void on_booted(engine::Runtime& runtime) override
    {
        services::AdMediation& mediation = *services::ServiceHub::Current().ad_mediation;
        for (const char* call : {"load_interstitial", "load_rewarded"}) {
            mediation.script(call).set_default(services::Outcome::succeed().after_seconds(2.0));
        }
        GameTest::on_booted(runtime);
    }
};

TEST_F(AdsScenarioTest, ARewardedVideoAndAConditionalInterstitialGoThroughTheWholeRoad)
{
    ASSERT_TRUE(game_started());
    run_for(2.5);
    ASSERT_TRUE(AdsHelper::RewardedVideo::IsAdReady());
    ASSERT_TRUE(AdsHelper::Interstitial::IsAdReady());

    std::vector<std::string> events;
    adtest::RecordAdEvents(events);
    std::vector<bool> rewarded;
    AdsHelper::RewardedVideo::ScriptResult(true);
    AdsHelper::RewardedVideo::Show(Kavendro::Ads::ERewardedPlacement::money_box,
                                   [&](bool r) { rewarded.push_back(r); });
    run_for(1.0);
    EXPECT_EQ(rewarded, std::vector<bool>{true});
    // The helper's show, the adapter's show, then both completes.
    EXPECT_EQ(events, (Strings{"rv.Show:money_box", "rv.Show:money_box", "rv.Complete:money_box",
                               "rv.Complete:money_box"}));

    // The rewarded close restarted the cool-down; wait it out.
    run_for(61.0);
    events.clear();
    const int shownBefore = static_cast<int>(
        services::ServiceHub::Current().ad_mediation->call_log().count("show_interstitial"));
    int done = 0;
    AdsHelper::Interstitial::Show(Kavendro::Ads::EInterstitialPlacement::Intersitial, [&] { ++done; });
    run_for(1.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(services::ServiceHub::Current().ad_mediation->call_log().count("show_interstitial"),
              static_cast<std::size_t>(shownBefore + 1));
    EXPECT_TRUE(AdManager::PrevTime().has_value()) << "the pass opened the frequency window";
    const Strings golden = {
        "is.Prompt:Intersitial", "ADFN_ISC_S",          "ADFN_ISC_1_CHECK", "ADFN_ISC_2_ON",
        "ADFN_ISC_3_LV",         "ADFN_ISC_4_INTER",    "ADFN_ISC_5_N_N",   "is.Start:Intersitial",
        "ADFN_ISC_6_TRY",        "ADFN_ISC_7_CALLBACK", "ADFN_ISC_8_ID",    "ADFN_ISC_9_READY",
        "ADFN_ISC_10_CALL",      "ADFN_ISC_E",          "is.Show:Intersitial",
    };
    EXPECT_EQ(events, golden);
}

}  // namespace
