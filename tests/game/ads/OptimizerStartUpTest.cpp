// The shipped game with remote configuration switching the ad optimizer on:
// the ad manager's requests show the best-paying loaded unit, and the first
// launch's consent (required, then obtained through the form) reaches the
// mediation service.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ads/AdManager.h"
#include "game/ads/ApplovinOptimizerAdapter.h"
#include "services/AdMediation.h"
#include "services/ConsentService.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Ads::AdManager;
using Kavendro::Ads::Code;
using Kavendro::Ads::Adapter::ApplovinOptimizerAdapter;
using services::Outcome;

// Runs the optimizer the way the game does: the remote configuration service delivers the switch
// and the unit lists, the game boots, and requests go through AdManager instead of an adapter made
// by the test. Everything is set in on_booted before the base class continues, because the manager
// has already chosen its adapter once rt() returns. The mediation call log then tells which units
// were shown.
class OptimizerStartUpTest : public testsupport::GameTest {
protected:
    void on_booted(engine::Runtime& runtime) override
    {
        services::ServiceHub& hub = services::ServiceHub::Current();
        hub.remote_config->set_server_values({{"AD_OPTIMIZER_ENABLED", "1"},
                                              {"AD_OPTIMIZER_AOS_REWARD", "rv-low;rv-high"},
                                              {"AD_OPTIMIZER_AOS_INTER", "is-high;is-low"}});
        // The better unit is second in the rewarded list and first in the interstitial one, so no
        // fixed list position gives the right answer for both.
        hub.ad_mediation->set_unit_revenue("rv-low", 0.002);
        hub.ad_mediation->set_unit_revenue("rv-high", 0.02);
        hub.ad_mediation->set_unit_revenue("is-high", 0.01);
        hub.ad_mediation->set_unit_revenue("is-low", 0.001);
        GameTest::on_booted(runtime);
    }
    static services::AdMediation& mediation() { return *services::ServiceHub::Current().ad_mediation; }
    static std::vector<std::string> shows()
    {
        std::vector<std::string> out;
        for (const services::Call& c : mediation().call_log().calls()) {
            if (c.name == "show_interstitial" || c.name == "show_rewarded") {
                out.push_back(c.args.value("unit", std::string()));
            }
        }
        return out;
    }
};

TEST_F(OptimizerStartUpTest, RequestsShowTheBestPayingLoadedUnitOnceEach)
{
    rt();
    // The cast yields null if the manager runs any other adapter, so this is the check that the
    // switch took effect.
    auto* adapter = dynamic_cast<ApplovinOptimizerAdapter*>(AdManager::adapter());
    ASSERT_NE(adapter, nullptr) << "remote configuration switched the optimizer on";
    EXPECT_EQ(services::ServiceHub::Current().consent->call_log().count("show"), 1u)
        << "the first launch's form was shown";
    EXPECT_EQ(mediation().has_user_consent(), std::optional<bool>(true)) << "required, then obtained";
    run_for(3.0);  // the later units start a second apart
    // Drops the start-up calls, so shows() reports only the two requests below.
    mediation().call_log().reset();

    std::vector<Code> codes;
    AdManager::ShowRewardedVideo([&codes](Code c) { codes.push_back(c); }, "money_box", true, 5.0f);
    // Lets the video finish before the interstitial is requested, as the two shows must not
    // overlap.
    run_for(2.0);
    std::vector<bool> shown;
    AdManager::ShowInterstitial([&shown](bool s) { shown.push_back(s); }, "levelend", true, 5.0f);
    run_for(2.0);
    // An exact comparison: one show per request, in request order, with no repeat.
    EXPECT_EQ(shows(), (std::vector<std::string>{"rv-high", "is-high"}));
    EXPECT_EQ(codes, std::vector<Code>{Code::REWARED});
    EXPECT_EQ(shown, std::vector<bool>{true});
}

}  // namespace
