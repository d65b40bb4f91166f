// The telemetry's frame-rate monitor: windows of 100 s of unscaled active
// time, one after another, each handed on as a frame-rate row (which the
// logger drops: that table is off). This program may not start threads, so
// a row that reached the send queue would fail it.

#include "game/analytics/PerformanceManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/App.h"
#include "engine/Engine.h"
#include "game/analytics/FpsMonitor.h"
#include "game/analytics/Logger.h"
#include "game/analytics/TelemetryTestSupport.h"

namespace {

using KvPerformance::FpsMonitor;
using KvPerformance::PerformanceManager;

class FrameRateMonitorTest : public telemetrytest::TelemetryTest {
protected:
    void SetUp() override
    {
        // The ingestion endpoint is set: only the table switch keeps the rows back.
        ingestionUrl = telemetrytest::kIngestionUrl;
        rt();
        engine::create_object("App")->add<Kavendro::Core::App>();
        step();
    }

    static PerformanceManager& Manager() { return PerformanceManager::Instance(); }
    [[nodiscard]] static int Playtime()
    {
        const auto& sent = Manager().LastSent();
        return sent ? sent->playtime : -1;
    }
};

TEST_F(FrameRateMonitorTest, SteadyFramesEndAWindowEveryHundredSecondsWithThePlayTimeSoFar)
{
    Manager().StartMeasurement();
    run_for(99.9);
    EXPECT_EQ(Playtime(), -1);
    run_for(0.2);
    ASSERT_EQ(Playtime(), 100);
    const PerformanceManager::SentWindow first = *Manager().LastSent();
    EXPECT_NEAR(first.minFps, 60.0f, 0.01f);
    EXPECT_NEAR(first.maxFps, 60.0f, 0.01f);
    EXPECT_NEAR(first.avgFps, 60.0f, 0.1f);
    EXPECT_TRUE(Manager().IsMeasuring()) << "the next window starts at once";
    run_for(100.0);
    EXPECT_EQ(Playtime(), 200);
    EXPECT_EQ(Manager().SendCounter(), 3);
    EXPECT_FALSE(Kavendro::Analytics::Server::Logger::IsApiEnable(Kavendro::Analytics::Server::ETableType::_pf));

    const std::size_t routines = rt().routine_count();
    PerformanceManager::Cleanup();
    EXPECT_FALSE(PerformanceManager::Exists());
    step();
    EXPECT_EQ(rt().routine_count(), routines - 1) << "the sampling routine ends with the monitor";
}

TEST_F(FrameRateMonitorTest, TimeInTheBackgroundIsNoPartOfAWindow)
{
    Manager().StartMeasurement();
    run_for(50.0);
    // As App does around a stay in the background.
    Manager().Pause();
    rt().background(30.0);
    Manager().Resume();
    run_for(49.9);
    EXPECT_EQ(Playtime(), -1) << "the 30 s away do not count";
    run_for(0.2);
    EXPECT_EQ(Playtime(), 100);
}

TEST_F(FrameRateMonitorTest, ANearInstantFrameCountsAsTenThousandFramesPerSecond)
{
    Manager().StartMeasurement();
    run_for(50.0);
    rt().step(1e-9);  // the engine refuses frames of no time at all
    EXPECT_FLOAT_EQ(Manager().Monitor().MaxFps(), 10000.0f);
    run_for(50.1);
    ASSERT_EQ(Playtime(), 100);
    EXPECT_FLOAT_EQ(Manager().LastSent()->maxFps, 10000.0f);
}

TEST_F(FrameRateMonitorTest, EachDropBelowTheTargetIsReportedOnce)
{
    FpsMonitor monitor;
    std::vector<float> reported;
    int completed = 0;
    monitor.StartMeasurement([&completed](float, float, float, float) { ++completed; },
                             [&reported](float fps) { reported.push_back(fps); });
    for (const double fps : {18.0, 19.0, 25.0, 15.0}) {
        rt().step(1.0 / fps);
    }
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NEAR(reported[0], 18.0f, 0.01f);
    EXPECT_NEAR(reported[1], 15.0f, 0.01f);
    EXPECT_NEAR(monitor.MinFps(), 15.0f, 0.01f);
    EXPECT_EQ(monitor.TotalFrameCount(), 5) << "the first sample is taken when the window starts";
    EXPECT_EQ(completed, 0);
}

TEST_F(FrameRateMonitorTest, AShortWindowReportsItsLengthAndItsAverage)
{
    FpsMonitor monitor;
    monitor.measurementDuration = 1.0f;
    std::vector<float> done;
    monitor.StartMeasurement([&done](float duration, float, float, float avg) { done = {duration, avg}; }, {});
    run_frames(58);
    EXPECT_TRUE(done.empty());
    run_frames(3);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0], 1.0f);
    EXPECT_NEAR(done[1], 61.0f, 1.5f) << "frames over active time, the first sample included";
    EXPECT_FALSE(monitor.IsMeasuring());
}

}  // namespace
