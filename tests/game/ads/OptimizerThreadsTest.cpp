// The mediation service delivering the optimizer's notices on a thread of its
// own: the units learn their revenue and the callers get their answers on
// the main thread only. Built under ThreadSanitizer with the other thread
// tests.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "game/ads/AdOptimizerUnit.h"
#include "game/ads/ApplovinOptimizerAdapter.h"
#include "services/AdMediation.h"
#include "services/FakeService.h"
#include "services/ServiceHub.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Ads::Code;
using Kavendro::Ads::Adapter::ApplovinOptimizerAdapter;
using Kavendro::Statics::RemoteConfig;
using services::Delivery;
using services::Outcome;

// Lets a worker thread deliver the results of loads and shows while the test steps the game on the
// main thread. Results cross over only as frames run, so each stage waits in StepUntil for its
// effect before the next begins: the unit table, the revenue of rv-b, the rewarded answer, then
// the interstitial answer. The callbacks note which thread they ran on.
class OptimizerThreadsTest : public testsupport::GameTest {
protected:
    void TearDown() override
    {
        // The adapter has to go before the base teardown, as members are destroyed only after
        // TearDown returns.
        adapter.reset();
        GameTest::TearDown();
    }
    /// Steps until `done` holds, giving the service's thread time to deliver.
    bool StepUntil(const std::function<bool()>& done)
    {
        // At most 240 frames are tried, so a lost notice makes the test fail and not hang. The
        // sleep matters because stepped frames take hardly any real time, while the worker needs
        // some.
        for (int f = 0; f < 240 && !done(); ++f) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more so that a condition met by the last frame still counts.
        return done();
    }
    std::unique_ptr<ApplovinOptimizerAdapter> adapter;
};

TEST_F(OptimizerThreadsTest, WorkerDeliveredNoticesReachUnitsAndCallersOnTheMainThread)
{
    rt();
    RemoteConfig::Merge(RemoteConfig::AD_OPTIMIZER_AOS_REWARD, "rv-a;rv-b");
    RemoteConfig::Merge(RemoteConfig::AD_OPTIMIZER_AOS_INTER, "is-a");
    services::AdMediation& mediation = *services::ServiceHub::Current().ad_mediation;
    mediation.set_unit_revenue("rv-a", 0.01);
    mediation.set_unit_revenue("rv-b", 0.03);
    mediation.set_unit_revenue("is-a", 0.02);
    for (const char* call : {"load_interstitial", "load_rewarded", "show_rewarded", "show_interstitial"}) {
        // Scripted before the adapter exists, so that even the first loads are answered from the
        // worker. The rewarded flag makes the video end in REWARED.
        mediation.script(call).set_default(Outcome::succeed({{"rewarded", true}}).via(Delivery::Worker));
    }
    adapter = std::make_unique<ApplovinOptimizerAdapter>();
    adapter->Init({});
    // FindUnit's result is dereferenced below, so the table has to be there first.
    ASSERT_TRUE(StepUntil([this] { return adapter->HasUnitTable(); }));
    run_for(1.5);  // unit 1 starts a second later
    // Revenue above zero shows that the load notice has arrived. Asking earlier could find only
    // rv-a loaded and show that one.
    ASSERT_TRUE(StepUntil([this] { return adapter->FindUnit("rv-b")->Revenue > 0.0; }));

    bool offMain = false;
    std::vector<Code> codes;
    adapter->ShowRewardedVideo(
        [&](Code c) {
            // Once true it stays true, so a single callback on another thread is enough to fail
            // the check at the end.
            offMain = offMain || !engine::is_main_thread();
            codes.push_back(c);
        },
        "p", true, 5.0f);
    std::vector<bool> shown;
    // The interstitial is requested only after the video has been answered, so the two shows do
    // not meet.
    ASSERT_TRUE(StepUntil([&codes] { return !codes.empty(); }));
    adapter->ShowInterstitial(
        [&](bool s) {
            offMain = offMain || !engine::is_main_thread();
            shown.push_back(s);
        },
        "p", true, 5.0f);
    ASSERT_TRUE(StepUntil([&shown] { return !shown.empty(); }));
    EXPECT_EQ(codes, std::vector<Code>{Code::REWARED});
    EXPECT_EQ(shown, std::vector<bool>{true});
    EXPECT_FALSE(offMain);
    EXPECT_EQ(mediation.call_log().last("show_rewarded").args["unit"], "rv-b");
    for (const services::Call& call : mediation.call_log().calls("load_rewarded")) {
        EXPECT_TRUE(call.main_thread) << "loads, reloads included, are asked from the main thread";
    }
}

}  // namespace
