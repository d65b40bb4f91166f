// The mediation adapter's paid-impression notices on the shipped game: each
// reaches its kind's analytics family with the configuration's country code
// and the ad manager's revenue listeners, on the main thread's next frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FileSaveUtil.h"
#include "engine/Engine.h"
#include "engine/compat/Record.h"
#include "engine/system/Platform.h"
#include "game/ads/AdManager.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/EventDelegators.h"
#include "game/analytics/Logger.h"
#include "services/AdMediation.h"
#include "services/AnalyticsService.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Ads::AdManager;
using Kavendro::Analytics::AnalyticsSender;

// Raises paid-impression notices on the mediation service and follows them along two routes: to
// the analytics family of the ad's kind, caught by RevenueRecorder, and to the ad manager's
// revenue listeners. Nothing may arrive before step() runs the next frame. A second fixture starts
// the game at a set app version and also reads back the stored ad-revenue rows. The recorder does
// not own its vector, which must outlive the handler's use.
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
        // Made anew for each case, so the counts below start from zero. The recorders hold
        // pointers to these vectors, and the restart at the end of the loop body comes while they
        // still exist.
        std::vector<Kavendro::Analytics::RevenuePaidInfo> rewarded;
        std::vector<Kavendro::Analytics::RevenuePaidInfo> interstitial;
        AnalyticsSender::AdsRewardedVideoEvent().AddHandlerForTests(std::make_unique<RevenueRecorder>(&rewarded));
        AnalyticsSender::AdsInterstitialEvent().AddHandlerForTests(std::make_unique<RevenueRecorder>(&interstitial));
        std::vector<Kavendro::Ads::RevenuePaidInfo> records;
        const engine::compat::EventToken token = AdManager::OnRevenuePaid().add(
            [&](const Kavendro::Ads::RevenuePaidInfo& info) { records.push_back(info); });

        // Looked up in each pass and not once before the loop, because the game restarts between
        // passes.
        services::AdMediation& mediation = *services::ServiceHub::Current().ad_mediation;
        // The country code is set on the service, not on the ad info; the family's record must
        // still carry it.
        mediation.set_country_code("KR");
        services::AdInfo info{"unit-7", "NetB", "double_coin"};
        info.network_placement = "np-3";
        info.ad_format = "REWARDED";
        mediation.raise_revenue(c.rewarded, info, 0.031);
        EXPECT_TRUE(records.empty()) << "answered inside the notice";
        step();

        // One notice must give one record in the family of its kind and none in the other, so a
        // mix-up of the two kinds fails here.
        const auto& family = c.rewarded ? rewarded : interstitial;
        ASSERT_EQ(family.size(), 1u);
        EXPECT_TRUE((c.rewarded ? interstitial : rewarded).empty());
        EXPECT_EQ(family[0].NetworkName, "NetB");
        EXPECT_EQ(family[0].Placement, "double_coin");
        EXPECT_EQ(family[0].NetworkPlacement, "np-3");
        // The format text is passed on as given: the interstitial case expects REWARDED too, so it
        // is not worked out from the kind of ad.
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
        // Starts the next case without the recorders added in this one.
        restart();
    }
}

// On a version that writes server rows: interstitial and rewarded revenue
// each stack one ad-revenue row; a banner's revenue reaches its family and
// the manager but writes none.
class AdRevenueRowTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        // Set before rt(), so the version is in place when the game starts.
        config.configure_platform = [](engine::Platform& platform) {
            engine::AppInfo app = platform.app();
            app.version = "1.4.0";
            platform.set_app(app);
        };
        rt();
    }
};

TEST_F(AdRevenueRowTest, VideoRevenueStacksOneRowOfItsFormatAndABannerNone)
{
    using Kavendro::Analytics::Server::ETableType;
    using Kavendro::Analytics::Server::Logger;
    std::vector<Kavendro::Analytics::RevenuePaidInfo> banner;
    AnalyticsSender::AdsBannerEvent().AddHandlerForTests(std::make_unique<RevenueRecorder>(&banner));
    std::vector<Kavendro::Ads::EAdType> records;
    const engine::compat::EventToken token = AdManager::OnRevenuePaid().add(
        [&](const Kavendro::Ads::RevenuePaidInfo& info) { records.push_back(info.AdType); });
    services::AdMediation& mediation = *services::ServiceHub::Current().ad_mediation;
    // Rows may already be stacked at this point, so the checks below count from here and not from
    // zero.
    const int before = Logger::StackedCount(ETableType::_iaa);

    services::AdInfo rewarded{"rv-unit", "NetB", "double_coin"};
    rewarded.network_placement = "np-3";
    rewarded.waterfall = "wf-a";
    mediation.raise_revenue(true, rewarded, 0.02);
    services::AdInfo interstitial{"is-unit", "NetC", "levelend"};
    mediation.raise_revenue(false, interstitial, 0.01);
    step();
    // An assertion that ends the test, since the rows read below exist only if both were stacked.
    ASSERT_EQ(Logger::StackedCount(ETableType::_iaa), before + 2);
    // Reads a stored row back from its file. Indexes go on from the earlier count: with 5 rows
    // before, the rewarded row is 5 and the interstitial row is 6.
    const auto row = [](int index) {
        return engine::compat::parse_json(
                   Kavendro::Core::FileSaveUtil::Load(Logger::RowFileName(ETableType::_iaa, index), true, true))
            .value_or(engine::compat::Json());
    };
    const engine::compat::Json first = row(before);
    // No ad_format was set on this ad info, so the row's format comes from the kind of ad.
    EXPECT_EQ(first.value("ad_format", ""), "reward");
    EXPECT_EQ(first.value("placement", ""), "double_coin");
    EXPECT_EQ(first.value("ad_unit_id", ""), "rv-unit");
    EXPECT_EQ(first.value("network", ""), "NetB");
    // The row keeps two placements apart: placement is the game's own, ad_placement is the
    // network's.
    EXPECT_EQ(first.value("ad_placement", ""), "np-3");
    EXPECT_EQ(first.value("waterfall", ""), "wf-a");
    // Compared in float precision, since 0.02 has no exact binary form and a double comparison
    // could fail on rounding.
    EXPECT_FLOAT_EQ(first.value("revenue", 0.0f), 0.02f);
    const engine::compat::Json second = row(before + 1);
    EXPECT_EQ(second.value("ad_format", ""), "interstitial");
    // The fallback is a question mark, so a missing key would fail here; the key must be present
    // and hold an empty text.
    EXPECT_EQ(second.value("waterfall", "?"), "") << "no waterfall: an empty text";

    // Drops the two video records, so the comparison below sees the banner's alone.
    records.clear();
    mediation.raise_banner_revenue(services::AdInfo{"bn-unit", "NetB", "bottom"}, 0.004);
    step();
    EXPECT_EQ(banner.size(), 1u);
    EXPECT_EQ(records, std::vector<Kavendro::Ads::EAdType>{Kavendro::Ads::EAdType::Banner});
    EXPECT_EQ(Logger::StackedCount(ETableType::_iaa), before + 2) << "banners write no server row";
    AdManager::OnRevenuePaid().remove(token);
}

}  // namespace
