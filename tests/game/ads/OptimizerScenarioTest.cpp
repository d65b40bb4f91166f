// Stage 1 from a fresh install with remote configuration switching the ad
// optimizer on, played with the joystick and taps: the first launch asks for
// consent and the player gives it in the form, so the mediation service is
// told the user consents; the warden stands on the money pad, the offer's
// video button is tapped and the best-paying loaded rewarded unit plays,
// once, paying the pad's amount. On stage 2 the paced schedule's first
// interstitial comes after its interval and plays the best-paying loaded
// interstitial unit, once.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/FileSaveUtil.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "game/ads/DISWPSampleView.h"
#include "game/ads/DynamicIntervalManager.h"
#include "game/ads/InterstitialController.h"
#include "game/ads/UMPHelper.h"
#include "game/boosts/MoneyHandler.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/facilities/StageOneScenario.h"
#include "services/AdMediation.h"
#include "services/ConsentService.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"
#include "uikit/popup/ShowHideDirector.h"

namespace {

using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::DynamicIntervalManager;
using Zuzeze::Data::UserStageData;
using Zuzeze::Interstitial::InterstitialController;
using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::RVPlatformManager;

class OptimizerScenarioTest : public scenario::StageOneScenario {
protected:
    OptimizerScenarioTest()
    {
        user_level = 4;
        set_remote_default("RV_P_M_CT_MS", "10000");
        set_remote_default("AD_OPTIMIZER_ENABLED", "1");
        set_remote_default("AD_OPTIMIZER_AOS_REWARD", "rv-low;rv-high;rv-mid");
        set_remote_default("AD_OPTIMIZER_AOS_INTER", "is-top;is-low");
    }
    void on_booted(engine::Runtime& runtime) override
    {
        services::ServiceHub& hub = services::ServiceHub::Current();
        // The device's consent: required, then given in the form.
        hub.consent->set_status_before_form(services::ConsentStatus::Required);
        hub.ad_mediation->set_unit_revenue("rv-low", 0.002);
        hub.ad_mediation->set_unit_revenue("rv-high", 0.02);
        hub.ad_mediation->set_unit_revenue("rv-mid", 0.01);
        // An interstitial unit paying more than any rewarded one stays out
        // of a rewarded request.
        hub.ad_mediation->set_unit_revenue("is-top", 0.5);
        hub.ad_mediation->set_unit_revenue("is-low", 0.001);
        StageOneScenario::on_booted(runtime);
    }
};

services::AdMediation& mediation() { return *services::ServiceHub::Current().ad_mediation; }

std::vector<std::string> Shows()
{
    std::vector<std::string> out;
    for (const services::Call& c : mediation().call_log().calls()) {
        if (c.name == "show_interstitial" || c.name == "show_rewarded") {
            out.push_back(c.name + " " + c.args.value("unit", std::string()));
        }
    }
    return out;
}

TEST_F(OptimizerScenarioTest, TheFirstLaunchsConsentReachesTheServiceAndAVideoTapPlaysTheBestPayingUnitOnce)
{
    // The first launch: the form was shown, the player gave consent, and the
    // mediation service was told so.
    EXPECT_EQ(services::ServiceHub::Current().consent->call_log().count("show"), 1u);
    EXPECT_TRUE(Kavendro::Ads::UMPHelper::HasUserConsent());
    EXPECT_EQ(mediation().has_user_consent(), std::optional<bool>(true));
    EXPECT_TRUE(Kavendro::Core::FileSaveUtil::Exists(Kavendro::Ads::UMPHelper::SAVE_FILE_NAME, true))
        << "the next launch is not a first one";

    auto* money = dynamic_cast<Zuzeze::RV::MoneyHandler*>(RVPlatformManager::GetHandler(EPlatformType::Money));
    ASSERT_NE(money, nullptr);
    ASSERT_TRUE(RunUntil([money] { return money->CurRv()->Controller().IsVisible(); }, 15.0)) << "the money pad";
    WalkTo(money->CurRv()->Controller().CurrentPlatform()->transform().position(), 60.0);
    ASSERT_TRUE(RunUntil([money] { return money->Popup(0)->game_object().active_self(); }, 2.0)) << "the offer";
    run_for(0.5);

    mediation().call_log().reset();
    const int amount = money->GetRewardMoney();
    const int before = UserStageData::Money();
    tap(money->Popup(0)->BTN_Reward);
    ASSERT_TRUE(RunUntil([before] { return UserStageData::Money() != before; }, 3.0)) << "paid";
    EXPECT_EQ(UserStageData::Money(), before + amount);
    run_for(2.0);
    EXPECT_EQ(Shows(), std::vector<std::string>{"show_rewarded rv-high"});
    EXPECT_GE(mediation().loads("rv-high"), 1) << "the shown unit reloads";
}

class OptimizerInterstitialScenarioTest : public testsupport::GameTest {
protected:
    OptimizerInterstitialScenarioTest()
    {
        stage = 2;
        config.frame_dt = 0.05;
        set_remote_default("AD_OPTIMIZER_ENABLED", "1");
        set_remote_default("AD_OPTIMIZER_AOS_REWARD", "rv-low;rv-high");
        set_remote_default("AD_OPTIMIZER_AOS_INTER", "is-low;is-top;is-mid");
    }
    void on_booted(engine::Runtime& runtime) override
    {
        services::AdMediation& ads = *services::ServiceHub::Current().ad_mediation;
        ads.set_unit_revenue("is-low", 0.001);
        ads.set_unit_revenue("is-top", 0.03);
        ads.set_unit_revenue("is-mid", 0.01);
        // A rewarded unit paying more stays out of an interstitial request.
        ads.set_unit_revenue("rv-high", 0.5);
        ads.set_unit_revenue("rv-low", 0.002);
        GameTest::on_booted(runtime);
    }
};

TEST_F(OptimizerInterstitialScenarioTest, ThePacedInterstitialPlaysTheBestPayingLoadedUnitOnce)
{
    rt();
    ASSERT_TRUE(game_started());
    ASSERT_EQ(DynamicIntervalManager::Progress(), 0);
    mediation().call_log().reset();

    // The player plays on; the first interval of the day ends after 90 s
    // and is not announced, so nothing needs a tap.
    const double end = engine::clock().time + 100.0;
    while (engine::clock().time < end && DynamicIntervalManager::Progress() == 0) step();
    ASSERT_EQ(DynamicIntervalManager::Progress(), 1) << "the first interstitial of the day";
    run_for(2.0);
    EXPECT_EQ(Shows(), std::vector<std::string>{"show_interstitial is-top"});
    EXPECT_EQ(UserStageData::Total_Watch_IS(), 1);
    const auto view = InterstitialController::Feature::PopupView();
    EXPECT_FALSE(view && view->game_object().active_in_hierarchy()) << "the first one is not announced";
}

}  // namespace
