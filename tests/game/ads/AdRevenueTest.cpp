// The mediation adapter's paid-impression notices on the shipped game: each
// reaches its kind's analytics family with the configuration's country code
// and the ad manager's revenue listeners, on the main thread's next frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ads/AdManager.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/EventDelegators.h"
#include "services/AdMediation.h"
#include "services/AnalyticsService.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Ads::AdManager;
using Kavendro::Analytics::AnalyticsSender;

struct RevenueRecorder : Kavendro::Analytics::IAdsEventHandler {
    explicit RevenueRecorder(std::vector<Kavendro::Analytics::RevenuePaidInfo>* out) : seen(out) {}
    [[nodiscard]] std::string_view Name() const override { return "RevenueRecorder"; }
    void RevenuePaid(const std::string& adUnitId, Kavendro::Analytics::RevenuePaidInfo info) override
    {
        EXPECT_EQ(adUnitId, info.AdUnitId);
        seen->push_back(std::move(info));
    }
    std::vector<Kavendro::Analytics::RevenuePaidInfo>* seen;
};

class AdRevenueTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(AdRevenueTest, APaidImpressionReachesItsFamilyAndTheManagerOnce)
{
    struct Case {
        bool rewarded;
        Kavendro::Ads::EAdType type;
    };
    for (const Case& c : {Case{true, Kavendro::Ads::EAdType::RewardedVideo},
                          Case{false, Kavendro::Ads::EAdType::Interstitial}}) {
        SCOPED_TRACE(c.rewarded ? "rewarded" : "interstitial");
        std::vector<Kavendro::Analytics::RevenuePaidInfo> rewarded;
        std::vector<Kavendro::Analytics::RevenuePaidInfo> interstitial;
        AnalyticsSender::AdsRewardedVideoEvent().AddHandlerForTests(std::make_unique<RevenueRecorder>(&rewarded));
        AnalyticsSender::AdsInterstitialEvent().AddHandlerForTests(std::make_unique<RevenueRecorder>(&interstitial));
        std::vector<Kavendro::Ads::RevenuePaidInfo> records;
        const engine::compat::EventToken token = AdManager::OnRevenuePaid().add(
            [&](const Kavendro::Ads::RevenuePaidInfo& info) { records.push_back(info); });

        services::AdMediation& mediation = *services::ServiceHub::Current().ad_mediation;
        mediation.set_country_code("KR");
        services::AdInfo info{"unit-7", "NetB", "double_coin"};
        info.network_placement = "np-3";
        info.ad_format = "REWARDED";
        mediation.raise_revenue(c.rewarded, info, 0.031);
        EXPECT_TRUE(records.empty()) << "answered inside the notice";
        step();

        const auto& family = c.rewarded ? rewarded : interstitial;
        ASSERT_EQ(family.size(), 1u);
        EXPECT_TRUE((c.rewarded ? interstitial : rewarded).empty());
        EXPECT_EQ(family[0].NetworkName, "NetB");
        EXPECT_EQ(family[0].Placement, "double_coin");
        EXPECT_EQ(family[0].NetworkPlacement, "np-3");
        EXPECT_EQ(family[0].AdFormat, "REWARDED");
        EXPECT_DOUBLE_EQ(family[0].Revenue, 0.031);
        EXPECT_EQ(family[0].CountryCode, "KR");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].AdType, c.type);
        EXPECT_EQ(records[0].AdUnitId, "unit-7");
        EXPECT_EQ(records[0].Placement, "double_coin");
        EXPECT_EQ(records[0].NetworkPlacement, "np-3");
        EXPECT_EQ(records[0].AdFormat, "REWARDED");
        EXPECT_DOUBLE_EQ(records[0].Revenue, 0.031);
        AdManager::OnRevenuePaid().remove(token);
        restart();
    }
}

}  // namespace
