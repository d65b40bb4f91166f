// One ad optimizer unit on its own against the mediation stand-in: its waits
// after failed loads, its retry limit, the forced reload after a show, the
// show's trace and the load routine counting its wait on the real clock.
// The unit is driven by hand here; the adapter's wiring has its own tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/system/Platform.h"
#include "game/ads/AdOptimizerUnit.h"
#include "services/AdMediation.h"
#include "services/ServiceHub.h"
#include "services/TraceService.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Ads::AdOptimizer::AdOptimizerConfig;
using Kavendro::Ads::AdOptimizer::AdOptimizerRewarded_Max;
using services::Outcome;
using Type = AdOptimizerConfig::AdType;

constexpr int kMissing = -1;

class OptimizerUnitTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        // Nothing ever fills, so no unit holds an ad unless a test says so.
        mediation().script("load_rewarded").set_default(Outcome::fail(204, "no fill"));
    }
    static services::AdMediation& mediation() { return *services::ServiceHub::Current().ad_mediation; }
    /// A unit at that list position, with an id of its own.
    std::unique_ptr<AdOptimizerRewarded_Max> MakeUnit(int position, int r = kMissing, int s = kMissing,
                                                      int m = kMissing)
    {
        const std::string id = "u" + std::to_string(position) + "-" + std::to_string(++made);
        return std::make_unique<AdOptimizerRewarded_Max>(AdOptimizerConfig::ForPosition(Type::Rewarded, id, position, r, s, m));
    }
    static int Loads(const AdOptimizerRewarded_Max& unit) { return mediation().loads(unit.AdConfig.UnitId()); }
    static services::AdError NoFill() { return {204, "no fill"}; }
    int made = 0;
};

TEST_F(OptimizerUnitTest, EachFailureWaitsTwoToTheBoundedAttemptInSeconds)
{
    struct Case {
        const char* name;
        int position, r, s, m;
        std::vector<float> waits;  ///< milliseconds after the 1st, 2nd... failure
    };
    const Case cases[] = {
        {"unit 0, missing", 0, kMissing, kMissing, kMissing, {500, 500, 500}},
        {"unit 0 ignores the settings", 0, 9, 3, 5, {500, 500, 500}},
        {"unit 1, missing", 1, kMissing, kMissing, kMissing, {4000, 8000, 16000, 32000, 64000, 64000}},
        {"unit 2, missing", 2, kMissing, kMissing, kMissing, {8000, 16000, 32000}},
        {"unit 3, missing", 3, kMissing, kMissing, kMissing, {16000, 32000, 64000}},
        {"unit 4, missing", 4, kMissing, kMissing, kMissing, {32000, 64000, 64000}},
        {"M 0 makes every retry 1 s", 3, 9, kMissing, 0, {1000, 1000, 1000}},
        {"S above M is bounded at once", 1, 9, 5, 2, {4000, 4000}},
        {"S and M set", 2, 9, 0, 3, {2000, 4000, 8000, 8000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto unit = MakeUnit(c.position, c.r, c.s, c.m);
        run_for(c.position + 0.5);  // the first load has gone out
        std::vector<float> waits;
        for (std::size_t i = 0; i < c.waits.size(); ++i) {
            unit->OnLoadFailed(NoFill());
            waits.push_back(unit->WaitTimeMilliseconds());
        }
        EXPECT_EQ(waits, c.waits);
    }
}

TEST_F(OptimizerUnitTest, TheRetryLimitEndsLoadingForTheRunEvenForAForcedLoad)
{
    for (const int retries : {0, 2}) {
        SCOPED_TRACE(retries);
        // Unit 1 with every retry 1 s apart.
        const auto unit = MakeUnit(1, retries, kMissing, 0);
        int answered = 0;
        for (int second = 0; second < 8; ++second) {
            run_for(1.2);
            if (Loads(*unit) > answered) {
                ++answered;
                unit->OnLoadFailed(NoFill());
            }
        }
        EXPECT_EQ(Loads(*unit), 1 + retries);
        unit->Load(true);
        run_for(2.0);
        EXPECT_EQ(Loads(*unit), 1 + retries) << "a used-up unit stays idle, forced or not";
    }
}

TEST_F(OptimizerUnitTest, ASuccessKeepsTheAttemptAndAShowOrCloseResetsWhatTheyOwn)
{
    // Unit 1 with retries 1 s apart; each load fails once it has gone out.
    const auto unit = MakeUnit(1, kMissing, kMissing, 0);
    for (int load = 1; load <= 3; ++load) {
        run_for(1.2);
        ASSERT_EQ(Loads(*unit), load);
        if (load < 3) {
            unit->OnLoadFailed(NoFill());
        }
    }
    ASSERT_EQ(unit->RetryAttempt(), 3);

    services::AdInfo info;
    info.unit = unit->AdConfig.UnitId();
    info.revenue = 0.07;
    unit->OnLoadSuccess(info);
    EXPECT_EQ(unit->RetryAttempt(), 3) << "a success does not reset the attempt";
    EXPECT_DOUBLE_EQ(unit->Revenue, 0.07);

    unit->Show("shop");
    EXPECT_DOUBLE_EQ(unit->Revenue, 0.0) << "nothing is promised once the ad is spent";

    // The close's forced reload: the start interval was used by the very
    // first load, so it waits 0 ms and loads within the call.
    const int before = Loads(*unit);
    unit->OnAdClosed(info);
    EXPECT_EQ(unit->WaitTimeMilliseconds(), 0.0f);
    EXPECT_EQ(unit->RetryAttempt(), 1) << "back to the start attempt";
    EXPECT_EQ(Loads(*unit), before + 1);
}

TEST_F(OptimizerUnitTest, AReadyUnitLoadsNothingForcedOrNot)
{
    const auto unit = MakeUnit(0);
    ASSERT_EQ(Loads(*unit), 1) << "unit 0 loads within its creation";
    run_frames(2);
    mediation().set_ready(unit->AdConfig.UnitId(), true);
    unit->Load(true);
    unit->Load(false);
    run_for(2.0);
    EXPECT_EQ(Loads(*unit), 1);
}

TEST_F(OptimizerUnitTest, AnEmptyPlacementPutsNoPlacementOnTheShowTraceAndIsStillPassedOn)
{
    engine::AppInfo app = engine::platform().app();
    app.platform = engine::RuntimePlatform::Android;  // where traces are made
    engine::platform().set_app(app);
    services::TraceService& traces = *services::ServiceHub::Current().traces;
    const auto unit = MakeUnit(0);
    for (const std::string placement : {"", "shop"}) {
        SCOPED_TRACE(placement);
        traces.call_log().reset();
        unit->Show(placement);
        std::vector<std::string> keys;
        for (const services::Call& c : traces.call_log().calls("trace.put_attribute")) {
            if (c.args.value("trace", std::string()) == AdOptimizerRewarded_Max::KV_RV_SHOW) {
                keys.push_back(c.args.value("key", std::string()));
            }
        }
        const std::vector<std::string> expected =
            placement.empty() ? std::vector<std::string>{"AdUnitId"} : std::vector<std::string>{"Placement", "AdUnitId"};
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(mediation().call_log().last("show_rewarded").args["placement"], placement);
    }
}

/// The load routine counts its wait down in 100 ms steps by the real time
/// that passed, read in whole milliseconds: slow frames, a stopped game
/// clock and time in the background all count as they really passed.
TEST_F(OptimizerUnitTest, TheWaitIsCountedOnTheRealClock)
{
    {
        SCOPED_TRACE("quarter-second frames");
        const auto unit = MakeUnit(1);  // waits 1000 ms
        for (int i = 0; i < 3; ++i) {
            rt().step(0.25);
        }
        EXPECT_EQ(Loads(*unit), 0) << "750 ms have passed";
        rt().step(0.25);
        EXPECT_EQ(Loads(*unit), 1) << "each step takes off the 250 ms that passed, not 100";
    }
    {
        SCOPED_TRACE("game time stopped");
        engine::sim_clock().time_scale = 0.0;
        const auto unit = MakeUnit(2);  // waits 2000 ms
        run_for(1.9);
        EXPECT_EQ(Loads(*unit), 0);
        run_for(0.25);
        EXPECT_EQ(Loads(*unit), 1);
        engine::sim_clock().time_scale = 1.0;
    }
    {
        SCOPED_TRACE("the background");
        const auto unit = MakeUnit(3);  // waits 3000 ms
        rt().step();
        rt().background(5.0);
        rt().step();
        EXPECT_EQ(Loads(*unit), 1) << "the first step after coming back loads";
    }
}

}  // namespace
