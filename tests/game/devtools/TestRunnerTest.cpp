// The performance test's measuring loop and its reports: batches of interval
// samples, measured time that leaves out the background and the uploads, the
// final report and the test lab's output.

#include "game/devtools/TestRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/system/Platform.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "game/devtools/MemoryProfiler.h"
#include "game/devtools/MetricsReporter.h"
#include "game/devtools/TestLabEndpoints.h"
#include "game/devtools/TestLabManager.h"
#include "services/EndpointTestLabMetrics.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::DevTools::MemoryProfiler;
using Kavendro::DevTools::MetricsReporter;
using Kavendro::DevTools::TestConfiguration;
using Kavendro::DevTools::TestLabManager;
using Kavendro::DevTools::TestRunner;
using services::endpoints::TestLabMetrics;
using Json = nlohmann::ordered_json;

constexpr const char* kMetricsUrl = "https://lab.test/metrics";

// Fixture that starts the measuring loop directly through TestLabManager::StartTest, so neither
// the remote switch nor the permission plays a part. The runtime boots at the first rt(), Lab() or
// Start() call, not in a SetUp. A test can therefore still change config in its body, provided it
// does so before one of these calls; after that it scripts Lab(), starts, advances time and reads
// the runner and the reports.
class TestRunnerTest : public testsupport::RuntimeTest {
protected:
    TestRunnerTest()
    {
        config.register_content = [](engine::Resources& resources) {
            auto endpoints = std::make_shared<Kavendro::DevTools::TestLabEndpoints>();
            endpoints->_metricsUrl = kMetricsUrl;
            resources.override_asset(Kavendro::DevTools::TestLabEndpoints::RESOURCE_PATH, endpoints);
        };
    }

    void on_booted(engine::Runtime&) override
    {
        fake = std::make_shared<engine::FakeTransport>();
        engine::WebTransport::install(fake);
        // Bound to the same transport and address as the game's uploads. It is null until the
        // boot, which is why tests go through Lab().
        metrics = std::make_unique<TestLabMetrics>(fake, kMetricsUrl);
    }

    /// A test as the harness starts it once the server allows it.
    TestRunner& Start(const TestConfiguration& test)
    {
        rt();
        step();  // a frame has run, as when the harness starts in the game
        TestLabManager& manager = TestLabManager::Instance();
        manager.StartTest(test);
        // The runner sits on the manager's own object once StartTest has been called, so it is
        // looked up there. The reference handed back is for reading the counters while time
        // advances.
        TestRunner* runner = manager.game_object().get<TestRunner>();
        EXPECT_NE(runner, nullptr);
        return *runner;
    }

    [[nodiscard]] static TestConfiguration Minutes(float minutes)
    {
        // Takes over the defaults for everything but the duration, so the tests also depend on the
        // default drop threshold and save interval.
        TestConfiguration test = TestConfiguration::CreateDefault();
        test.testDurationMinutes = minutes;
        return test;
    }

    /// The metrics endpoint of the runtime, made on first use.
    TestLabMetrics& Lab()
    {
        rt();
        return *metrics;
    }

    std::shared_ptr<engine::FakeTransport> fake;
    std::unique_ptr<TestLabMetrics> metrics;
};

TEST_F(TestRunnerTest, ADurationOfZeroSendsAnEmptyFinalReportAtOnce)
{
    Lab().accepts();
    Start(Minutes(0.0f));
    run_frames(3);
    const std::vector<Json> reports = Lab().reports();
    ASSERT_EQ(reports.size(), 1u);
    const Json& r = reports[0];
    std::vector<std::string> keys;
    // The JSON type keeps its keys in document order, so this list checks the order of the fields
    // as well as their names. A type that sorts its keys would hide a reordering.
    for (auto it = r.begin(); it != r.end(); ++it) {
        keys.push_back(it.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"index", "Completed", "PackageName", "GameVersion", "DeviceId",
                                              "DeviceModel", "DeviceName", "OperatingSystem", "SystemMemorySize",
                                              "ProcessorType", "AvgFps", "DroppedFrames", "DurationSeconds",
                                              "SinceStartup", "AvgAllocated", "GraphFps", "GraphAllocatedDevice",
                                              "GraphAllocatedUnity", "GraphAllocatedNative", "UserLevel", "UserStage"}));
    // Completed is what tells the final report from an intermediate one. With nothing measured the
    // averages are zero and the graphs are empty strings, not missing keys.
    EXPECT_EQ(r["Completed"], true);
    EXPECT_EQ(r["AvgFps"], 0);
    EXPECT_EQ(r["AvgAllocated"], "0.00 MB");
    EXPECT_EQ(r["GraphFps"], "");
    EXPECT_EQ(r["PackageName"], "com_example_prisonidle");
    EXPECT_EQ(r["GameVersion"], "1_2_3");
    EXPECT_EQ(r["SystemMemorySize"], "4096 MB");
    EXPECT_EQ(Lab().last_request().body.find('\n'), std::string::npos) << "compact JSON";
    EXPECT_TRUE(logged("[TestRunner] Test completed successfully."));
    EXPECT_TRUE(logged("[MetricsReporter] Successfully sent performance data to server."));
    // No output path is set here, so the report goes to the server and not to the test lab's
    // output.
    EXPECT_TRUE(rt().platform().test_lab_outputs().empty());
}

TEST_F(TestRunnerTest, SamplesGoOutInBatchesOfNineThenTenWithTheirRunningIndex)
{
    // 8 frames per second, a drop below the default 15; an exact binary
    // fraction, so the sums land on the interval times.
    config.frame_dt = 0.125;
    // This call boots the runtime, so the frame time has to be set above it.
    Lab().accepts();
    TestRunner& runner = Start(Minutes(30.0f));
    // The extra second leaves frames for the last uploads after the 1800 measured seconds are
    // reached.
    run_for(1800.0 + 1.0);
    const std::vector<Json> reports = Lab().reports();
    ASSERT_EQ(reports.size(), 4u) << "three intermediate reports and the final one";
    // Counts the samples of a report from its comma-separated graph: "8,8,8" has two commas and
    // gives 3. The empty string needs its own case, or it would count as 1.
    const auto samples = [](const Json& r) {
        const std::string graph = r["GraphFps"].get<std::string>();
        return graph.empty() ? 0 : 1 + static_cast<int>(std::count(graph.begin(), graph.end(), ','));
    };
    // The index is the number of samples already sent: 0, then 0 + 9 = 9, 9 + 10 = 19 and 19 + 10
    // = 29. The final report has no samples of its own and carries 29.
    const int indexes[] = {0, 9, 19, 29};
    const int counts[] = {9, 10, 10, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("report " + std::to_string(i));
        EXPECT_EQ(reports[i]["index"], indexes[i]);
        EXPECT_EQ(samples(reports[i]), counts[i]);
        EXPECT_EQ(reports[i]["Completed"], i == 3);
        if (counts[i] > 0) {
            EXPECT_EQ(reports[i]["GraphFps"].get<std::string>().substr(0, 3), "8,8");
            EXPECT_FALSE(reports[i]["GraphAllocatedDevice"].get<std::string>().empty());
        }
    }
    EXPECT_EQ(reports[0]["DurationSeconds"], 600.0);
    EXPECT_EQ(reports[1]["DurationSeconds"], 1200.0);
    EXPECT_EQ(reports[3]["DurationSeconds"], 1800.0);
    // 1 / 0.125 is 8 frames per second, below the threshold of 15 in each frame, and 1800 seconds
    // of them make 14400 frames. The uploads add no frames to this count.
    EXPECT_EQ(runner.DropCount(), runner.FrameCount()) << "every frame is a drop";
    EXPECT_EQ(runner.FrameCount(), 1800 * 8);
    EXPECT_EQ(reports[3]["AvgFps"], 8.0);
}

TEST_F(TestRunnerTest, NearInstantFramesCountTenThousandAndSlowOnesAreDrops)
{
    Lab().accepts();
    TestRunner& runner = Start(Minutes(10.0f));
    run_frames(3);
    const int before = runner.FrameCount();
    // The mean below is only meaningful with at least one measured frame behind it.
    ASSERT_GT(before, 0);
    const double mean = runner.MeanFps();
    // One frame of a nanosecond would be a billion frames per second; it enters the mean as 10000.
    // The expected value is the running mean after one more frame: with 3 frames at 60 it would be
    // 60 + (10000 - 60) / 4 = 2545.
    rt().step(1e-9);
    EXPECT_NEAR(runner.MeanFps(), mean + (10000.0 - mean) / (before + 1), 1e-6);
    EXPECT_EQ(runner.DropCount(), 0);
    // A tenth of a second is 10 frames per second, under the default threshold of 15, so this
    // frame is the first drop.
    rt().step(0.1);
    EXPECT_EQ(runner.DropCount(), 1);
}

TEST_F(TestRunnerTest, ABackgroundStayAddsNothingAndMeasuringWaitsThreeSecondsMore)
{
    Lab().accepts();
    TestRunner& runner = Start(Minutes(10.0f));
    run_for(10.0);
    // The value that must stand still through both the 120 seconds away and the wait after the
    // return.
    const double measured = runner.ElapsedSeconds();
    rt().background(120.0);
    EXPECT_TRUE(runner.JustReturnedFromBackground());
    EXPECT_TRUE(logged("[TestRunner] 앱이 백그라운드로 이동 - 데이터 수집 일시정지"));
    EXPECT_TRUE(logged("[TestRunner] 앱이 포그라운드로 복귀 - 3초간 데이터 수집 대기"));
    EXPECT_DOUBLE_EQ(runner.ElapsedSeconds(), measured);
    // Stops 0.1 seconds short of the three-second wait. The next 0.2 seconds cross its end, so
    // about 0.1 seconds are measured again, which the bounds at the end allow for.
    run_for(2.9);
    EXPECT_DOUBLE_EQ(runner.ElapsedSeconds(), measured) << "the cool-down measures nothing";
    EXPECT_TRUE(logged_fragment("[TestRunner] 백그라운드 복귀 후 대기 중... "));
    run_for(0.2);
    EXPECT_FALSE(runner.JustReturnedFromBackground());
    EXPECT_TRUE(logged("[TestRunner] 백그라운드 복귀 후 대기 완료 - 데이터 수집 재개"));
    EXPECT_GT(runner.ElapsedSeconds(), measured);
    EXPECT_LT(runner.ElapsedSeconds(), measured + 0.2) << "measuring resumed 3 s after the return";
}

TEST_F(TestRunnerTest, AHungUploadTimesOutAsAFailureAndTheLoopGoesOn)
{
    TestConfiguration test = Minutes(1.0f);
    // Brings the first upload forward to 10 seconds, well inside the one-minute test.
    test.saveIntervalSeconds = 10.0f;
    Lab().never_answers();
    TestRunner& runner = Start(test);
    // The upload starts between 10 and 10.5 seconds. One second less than the timeout is then
    // still inside the wait, and two seconds more are past it on any of these starting points.
    run_for(10.5);
    const double atUpload = runner.ElapsedSeconds();
    ASSERT_GE(atUpload, 10.0);
    run_for(MetricsReporter::UPLOAD_TIMEOUT_SECONDS - 1.0);
    EXPECT_DOUBLE_EQ(runner.ElapsedSeconds(), atUpload) << "nothing is measured while the upload waits";
    EXPECT_FALSE(logged_fragment("[MetricsReporter] Failed to send metrics to server: "));
    run_for(2.0);
    EXPECT_TRUE(logged("[MetricsReporter] Failed to send metrics to server: Request timeout"));
    // The failed upload does not end the test: measured time grows again after the timeout,
    // without the seconds spent waiting.
    EXPECT_GT(runner.ElapsedSeconds(), atUpload) << "the loop carries on";
    EXPECT_DOUBLE_EQ(Lab().last_request().timeout_seconds, MetricsReporter::UPLOAD_TIMEOUT_SECONDS);
    EXPECT_EQ(Lab().last_request().body.front(), '{');
}

TEST_F(TestRunnerTest, TheTestLabOutputIsWrittenOnlyWithAPathAndOnAndroid)
{
    // Has to be set before Lab() boots the runtime. It copies the app information and changes the
    // platform alone, so the rest stays as the fixture has it.
    config.configure_platform = [](engine::Platform& platform) {
        engine::AppInfo app = platform.app();
        app.platform = engine::RuntimePlatform::Android;
        platform.set_app(app);
    };
    Lab().accepts();
    TestConfiguration test = Minutes(0.0f);
    test.outputPath = "/sdcard/game-loop/results.json";
    Start(test);
    run_frames(3);
    const std::vector<std::string> outputs = rt().platform().test_lab_outputs();
    ASSERT_EQ(outputs.size(), 1u);
    // Here the report is indented by four spaces, while the body uploaded to the server is a
    // single line.
    EXPECT_NE(outputs[0].find("\n    \"index\": 0"), std::string::npos) << "pretty-printed";
    EXPECT_TRUE(logged("[MetricsReporter] TestLab output write success: True"));
    EXPECT_GT(MemoryProfiler::ReadNativeHeapAllocatedSize(), 0) << "the bridge gives native memory on Android";
}

TEST_F(TestRunnerTest, TheResidentMemoryIsReadFromTheProcessStatus)
{
    rt();
    EXPECT_GT(MemoryProfiler::ReadRssMemory(), 0) << "this process has resident memory";
    // The path can be replaced, which lets the test point at a file that does not exist. The
    // result is then 0 with a log line, not an exception.
    EXPECT_EQ(MemoryProfiler::ReadRssMemory(data_dir() + "/missing-status"), 0);
    EXPECT_TRUE(logged("[MemoryProfiler] File not found: " + data_dir() + "/missing-status"));
    EXPECT_EQ(MemoryProfiler::ReadNativeHeapAllocatedSize(), 0) << "no Android bridge on this platform";
    EXPECT_EQ(MemoryProfiler::ReadEngineAllocatedSize(), 64);
}

}  // namespace
