// Developer builds: the ad optimizer's decision log (local "mm:ss", kind,
// newest first, filtered by kind), the units' wait lines in it, and the
// mediation debugger opened once per installation with verbose logging.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/system/Prefs.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdOptimizerUnit.h"
#include "game/ads/ApplovinOptimizerAdapter.h"
#include "game/devtools/TestLabManager.h"
#include "services/AdMediation.h"
#include "services/ServiceHub.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Ads::AdOptimizer::AdOptimizerConfig;
using Kavendro::Ads::AdOptimizer::AdOptimizerRewarded_Max;
using Kavendro::Ads::Adapter::ApplovinOptimizerAdapter;
using LogType = ApplovinOptimizerAdapter::LogType;

class OptimizerDevLogTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // Half an hour east of UTC, so minutes of the local time differ from UTC's.
        config.utc_offset_minutes = 30;
        rt();
        ApplovinOptimizerAdapter::LogClear();
    }
};

TEST_F(OptimizerDevLogTest, EntriesAreNewestFirstWithLocalTimeAndKindAndFilterByKind)
{
    ASSERTS_DEVELOPER_ANSWER();
    rt().advance_real(34 * 60 + 56.5);  // 00:34:56 UTC, 01:04:56 local
    ApplovinOptimizerAdapter::AddLog(LogType::All, "start");
    ApplovinOptimizerAdapter::AddLog(LogType::R, "rv");
    ApplovinOptimizerAdapter::AddLog(LogType::I, "is");

    EXPECT_EQ(ApplovinOptimizerAdapter::GetFilteredLogs(LogType::All),
              "[04:56][I]:is\n[04:56][R]:rv\n[04:56][All]:start");
    EXPECT_EQ(ApplovinOptimizerAdapter::GetFilteredLogs(LogType::R), "[04:56][R]:rv\n[04:56][All]:start");
    EXPECT_EQ(ApplovinOptimizerAdapter::GetFilteredLogs(LogType::I), "[04:56][I]:is\n[04:56][All]:start");
    EXPECT_TRUE(logged("[04:56][R]AOA:rv")) << "each entry is also an engine line";

    ApplovinOptimizerAdapter::LogClear();
    EXPECT_EQ(ApplovinOptimizerAdapter::GetFilteredLogs(LogType::All), "");
}

TEST_F(OptimizerDevLogTest, AUnitLogsItsWaitsAndAForcedReloadWaitsZero)
{
    ASSERTS_DEVELOPER_ANSWER();
    services::AdMediation& mediation = *services::ServiceHub::Current().ad_mediation;
    mediation.script("load_rewarded").set_default(services::Outcome::fail(204, "no fill"));
    // Unit 1 of the rewarded list: its first load waits its start interval.
    AdOptimizerRewarded_Max unit(AdOptimizerConfig::ForPosition(AdOptimizerConfig::AdType::Rewarded, "rv-1", 1, -1, -1, -1));
    run_for(1.5);
    ASSERT_EQ(mediation.loads("rv-1"), 1);
    unit.OnAdClosed(services::AdInfo{});
    EXPECT_EQ(mediation.loads("rv-1"), 2) << "loaded within the call";

    const std::string log = ApplovinOptimizerAdapter::GetFilteredLogs(LogType::R);
    const auto at = [&log](const std::string& text) { return log.find("]:" + text); };
    ASSERT_NE(at("disable_auto_retries, rv-1, true"), std::string::npos) << log;
    ASSERT_NE(at("Wait Time, rv-1, 1000"), std::string::npos) << log;
    ASSERT_NE(at("Wait Time, rv-1, 0\n"), std::string::npos) << log;
    // Newest first: the forced reload's lines come before the first ones.
    EXPECT_LT(at("Wait Time, rv-1, 0\n"), at("Wait Time, rv-1, 1000"));
    EXPECT_LT(at("Wait Time, rv-1, 1000"), at("disable_auto_retries, rv-1, true"));
    EXPECT_EQ(ApplovinOptimizerAdapter::GetFilteredLogs(LogType::I), "") << "a rewarded unit writes rewarded lines";
}

/// The shipped game with the optimizer switched on.
class OptimizerDebuggerTest : public testsupport::GameTest {
protected:
    OptimizerDebuggerTest() { set_remote_default("AD_OPTIMIZER_ENABLED", "1"); }
    void on_booted(engine::Runtime& runtime) override
    {
        Kavendro::DevTools::TestLabManager::IsDisableAds(disableAds);
        GameTest::on_booted(runtime);
    }
    static services::AdMediation& mediation() { return *services::ServiceHub::Current().ad_mediation; }
    bool disableAds = false;
};

TEST_F(OptimizerDebuggerTest, TheDebuggerOpensOnTheFirstLaunchOnlyWithVerboseLogging)
{
    ASSERTS_DEVELOPER_ANSWER();
    // The game's records already in the data folder: on a bare folder the
    // user record's fresh-install path deletes every preference after the
    // service has started, its mark included.
    unlocked_stage = 2;
    rt();
    ASSERT_NE(dynamic_cast<ApplovinOptimizerAdapter*>(Kavendro::Ads::AdManager::adapter()), nullptr);
    EXPECT_EQ(mediation().call_log().count("show_mediation_debugger"), 1u);
    ASSERT_TRUE(mediation().call_log().called("set_verbose_logging"));
    EXPECT_EQ(mediation().call_log().last("set_verbose_logging").args["on"], true);
    EXPECT_EQ(engine::prefs().get_int("SDK_TEST", 0), 1);
    const std::string log = ApplovinOptimizerAdapter::GetFilteredLogs(LogType::All);
    EXPECT_NE(log.find("[All]:MAX SDK Initialized"), std::string::npos) << log;

    graceful_restart();
    EXPECT_EQ(mediation().call_log().count("show_mediation_debugger"), 0u) << "once per installation";
}

TEST_F(OptimizerDebuggerTest, TheDebuggerStaysShutWhileTheTestLabHasAdsOff)
{
    ASSERTS_DEVELOPER_ANSWER();
    disableAds = true;
    rt();
    EXPECT_TRUE(mediation().call_log().called("set_verbose_logging"));
    EXPECT_EQ(mediation().call_log().count("show_mediation_debugger"), 0u);
}

}  // namespace
