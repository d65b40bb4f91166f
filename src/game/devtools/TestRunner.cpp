/*
 * Turns a validated configuration into one coroutine that samples frames and sends reports through
 * MetricsReporter. RunPlayModeTests checks the configuration and hands it to Co_Run, which calls
 * Measure once per frame and CreateTestMetrics whenever a report is due. Measure fills the
 * counters and sample lists that CreateTestMetrics reads, so a batch may be cleared only after its
 * report has been built. on_app_pause works from outside the loop and steers Measure through two
 * flags and a timestamp.
 */
#include "game/devtools/TestRunner.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "app/User.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/Integers.h"
#include "engine/system/Platform.h"
#include "game/devtools/MemoryProfiler.h"
#include "game/devtools/MetricsReporter.h"
#include "game/devtools/TestLabManager.h"

namespace Kavendro::DevTools {

namespace {

void Info(const std::string& text) { engine::log(engine::LogType::Log, text); }

// Builds the comma-separated graph text of a report: {58, 60} gives "58,60", and an empty list
// gives an empty string.
std::string Joined(const std::vector<int>& values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += std::to_string(values[i]);
    }
    return text;
}

// The 0.0 seed makes the sum a double, so {59, 60} gives 59.5 and large readings cannot overflow
// an int. An empty list gives 0 instead of dividing by zero.
double Mean(const std::vector<int>& values)
{
    if (values.empty()) {
        return 0.0;
    }
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

// Replaces character by character, so the length stays the same: "1.2.3" becomes "1_2_3".
// Different inputs can therefore end up as the same text.
std::string TestRunner::SanitizeString(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c == '.' || c == ' ' || c == '#' || c == '$' || c == '[' || c == ']' || c == '/') {
            c = '_';
        }
    }
    return out;
}

// Reuses a reporter already on this object and adds one only if there is none, so the object does
// not end up with two.
void TestRunner::on_create()
{
    if (!metricsReporter.alive()) {
        MetricsReporter* found = game_object().get<MetricsReporter>();
        metricsReporter = found != nullptr ? found->self<MetricsReporter>() : game_object().add<MetricsReporter>();
    }
}

// Acts only on a change of state. A repeated pause does nothing, and a resume without an earlier
// pause does not start the cooldown.
void TestRunner::on_app_pause(bool paused)
{
    if (paused && !isInBackground) {
        isInBackground = true;
        if (DebugLogs()) {
            Info("[TestRunner] 앱이 백그라운드로 이동 - 데이터 수집 일시정지");
        }
    } else if (!paused && isInBackground) {
        isInBackground = false;
        justReturnedFromBackground = true;
        backgroundReturnTime = engine::time::realtime_since_startup();
        if (DebugLogs()) {
            Info(engine::compat::format("[TestRunner] 앱이 포그라운드로 복귀 - {0}초간 데이터 수집 대기",
                                        static_cast<int>(BACKGROUND_COOLDOWN_TIME)));
        }
    }
}

// Not a coroutine itself, so the configuration is checked at the call and not at the first resume.
// A missing or invalid one yields an empty routine and leaves the runner untouched.
engine::Routine TestRunner::RunPlayModeTests(std::optional<TestConfiguration> config)
{
    if (!config.has_value() || !config->IsValid()) {
        engine::log(engine::LogType::Warning, "[TestRunner] 유효하지 않은 테스트 설정입니다.");
        return {};
    }
    return Co_Run(self<TestRunner>(), std::move(*config));
}

// Clears what one run accumulates. The initial loading time is left alone because Co_Run stores it
// just before this call.
void TestRunner::ResetCounters()
{
    _elapsed = 0.0;
    _frameCount = 0;
    _meanFps = 0.0;
    _dropCount = 0;
    _lastIntervalTime = 0.0;
    _intervalSum = 0.0;
    _intervalCount = 0;
    _lastUploadTime = 0.0;
    _batchStartIndex = 0;
    _fpsSeries.clear();
    _residentSeries.clear();
    _nativeSeries.clear();
    _engineSeries.clear();
}

// Static, with a handle and a configuration held by value, because the coroutine can outlive both
// the caller's arguments and the runner. After every co_await the pointer must be fetched again
// from the handle; the old one may dangle if the object was destroyed meanwhile.
engine::Routine TestRunner::Co_Run(engine::Handle<TestRunner> self, TestConfiguration config)
{
    TestRunner* runner = self.get();
    if (runner == nullptr) {
        co_return;
    }
    // Measure dereferences testConfig without a check, so it has to be set before the loop.
    runner->testConfig = config;
    const double duration = static_cast<double>(config.testDurationMinutes) * 60.0;
    if (config.enableDebugLogs) {
        Info("[TestRunner] Test started - " + config.ToString());
    }
    const engine::PredicateWait leftLoading =
        engine::wait_until([] { return engine::runtime().active_scene_name() != LOADING_SCENE; });
    co_await leftLoading;
    if ((runner = self.get()) == nullptr) {
        co_return;
    }
    runner->_initialLoadingTime = engine::time::realtime_since_startup();
    const engine::PredicateWait running = engine::wait_until([] { return TestLabManager::IsRunning(); });
    co_await running;
    if ((runner = self.get()) == nullptr) {
        co_return;
    }
    runner->ResetCounters();

    while (runner->_elapsed < duration) {
        if (runner->Measure()) {
            // The report is built before the wait, so it holds the samples as they were when it
            // fell due.
            engine::Routine upload =
                MetricsReporter::SendMetricsToServer(runner->CreateTestMetrics(static_cast<float>(runner->_elapsed), false));
            co_await std::move(upload);
            if ((runner = self.get()) == nullptr) {
                co_return;
            }
            runner->_lastUploadTime = runner->_elapsed;
            // Advance the index before clearing, since it needs the old size: after a first batch
            // of 60 samples the next report starts at index 60. The mean rate and drop count are
            // not reset and keep covering the whole run.
            runner->_batchStartIndex += static_cast<int>(runner->_fpsSeries.size());
            runner->_fpsSeries.clear();
            runner->_residentSeries.clear();
            runner->_nativeSeries.clear();
            runner->_engineSeries.clear();
        }
        co_await engine::next_frame();
        if ((runner = self.get()) == nullptr) {
            co_return;
        }
    }

    // Carries the configured duration, not the measured time, and only the samples left since the
    // last upload. The same snapshot goes to the server and to the output file.
    const TestMetrics report = runner->CreateTestMetrics(static_cast<float>(duration), true);
    engine::Routine upload = MetricsReporter::SendMetricsToServer(report);
    co_await std::move(upload);
    if ((runner = self.get()) == nullptr) {
        co_return;
    }
    if (!config.outputPath.empty()) {
        MetricsReporter::SaveTestLabOutput(config.outputPath, report);
    }
    if (config.enableDebugLogs) {
        Info("[TestRunner] Test completed successfully.");
    }
    if (config.autoExitOnComplete) {
        engine::runtime().quit();
    }
}

bool TestRunner::Measure()
{
    const TestConfiguration& config = *testConfig;
    if (isInBackground) {
        return false;
    }
    const double dt = engine::sim_clock().unscaled_delta_time;
    if (justReturnedFromBackground) {
        // Real time since the return, so the wait does not depend on measured time. Another pause
        // during it restarts the full wait at the next return.
        const double since = engine::time::realtime_since_startup() - backgroundReturnTime;
        if (since < BACKGROUND_COOLDOWN_TIME) {
            // True when a whole second was crossed in this frame, which limits the log to about
            // one line a second: 1.02 s with a 0.03 s frame compares 1 with 0 and logs.
            if (config.enableDebugLogs && std::floor(since) != std::floor(since - dt)) {
                Info(engine::compat::format("[TestRunner] 백그라운드 복귀 후 대기 중... {0:F1}초 남음",
                                            BACKGROUND_COOLDOWN_TIME - since));
            }
            return false;
        }
        justReturnedFromBackground = false;
        if (config.enableDebugLogs) {
            Info("[TestRunner] 백그라운드 복귀 후 대기 완료 - 데이터 수집 재개");
        }
    }
    // The lower bound caps the rate at 10000 and keeps a zero-length frame from dividing by zero.
    const double fps = 1.0 / std::max(dt, MIN_FRAME_SECONDS);
    ++_frameCount;
    // Running mean without a stored sum: a mean of 50 followed by 60 as second frame gives 50 + 10
    // / 2 = 55. The count must be raised first, or the first frame divides by zero.
    _meanFps += (fps - _meanFps) / static_cast<double>(_frameCount);
    if (fps < static_cast<double>(config.fpsDropThreshold)) {
        ++_dropCount;
    }
    _intervalSum += fps;
    ++_intervalCount;
    const auto interval = static_cast<double>(config.fpsMeasurementInterval);
    // Compares the time before this frame, although the frame's rate is already in the sum; the
    // count is thus at least 1 at the division.
    if (_elapsed - _lastIntervalTime >= interval) {
        if (config.enableMemoryProfiling) {
            const MemoryProfiler::Usage usage = MemoryProfiler::GetCurrentMemoryUsage();
            _residentSeries.push_back(usage.resident);
            _nativeSeries.push_back(usage.native);
            _engineSeries.push_back(usage.engine);
        }
        _fpsSeries.push_back(engine::compat::round_half_even_to_i32(_intervalSum / _intervalCount));
        _intervalSum = 0.0;
        _intervalCount = 0;
        // Steps by the interval and not to the current time, so lateness does not add up: with 1
        // s, a sample taken at 1.2 s leaves the next due at 2 s.
        _lastIntervalTime += interval;
    }
    _elapsed += dt;
    return config.enableIntermediateSaves &&
           _elapsed - _lastUploadTime >= static_cast<double>(config.saveIntervalSeconds);
}

// Reads the counters without changing them, so it can be called at any point of a run.
TestMetrics TestRunner::CreateTestMetrics(float durationSeconds, bool completed)
{
    const engine::AppInfo app = engine::platform().app();
    const engine::DeviceInfo device = engine::platform().device();
    TestMetrics m;
    m.index = _batchStartIndex;
    m.Completed = completed;
    m.PackageName = SanitizeString(app.identifier);
    m.GameVersion = SanitizeString(app.version);
    m.DeviceId = SanitizeString(device.unique_identifier);
    m.DeviceModel = SanitizeString(device.model);
    m.DeviceName = device.name;
    m.OperatingSystem = device.operating_system;
    m.SystemMemorySize = engine::compat::format("{0} MB", device.system_memory_mb);
    m.ProcessorType = device.processor_type;
    m.AvgFps = static_cast<float>(_meanFps);
    m.DroppedFrames = _dropCount;
    m.DurationSeconds = durationSeconds;
    m.SinceStartup = static_cast<float>(_initialLoadingTime);
    // Sum of the engine and native means; the resident readings are left out. Without memory
    // profiling both lists are empty and the text is "0.00 MB".
    m.AvgAllocated = engine::compat::format("{0:F2} MB", Mean(_engineSeries) + Mean(_nativeSeries));
    m.GraphFps = Joined(_fpsSeries);
    m.GraphAllocatedDevice = Joined(_residentSeries);
    m.GraphAllocatedUnity = Joined(_engineSeries);
    m.GraphAllocatedNative = Joined(_nativeSeries);
    m.UserLevel = std::to_string(Core::User::Level());
    m.UserStage = std::to_string(Core::User::Stage());
    if (!testConfig.has_value() || testConfig->enableDebugLogs) {
        LogTestMetrics(m);
    }
    return m;
}

// Leaves out the device id, batch index, completion flag and duration. The threshold falls back to
// 15 when no configuration is set.
void TestRunner::LogTestMetrics(const TestMetrics& m) const
{
    const float threshold = testConfig.has_value() ? testConfig->fpsDropThreshold : 15.0f;
    Info("[TestRunner] Package Name: " + m.PackageName);
    Info("[TestRunner] Game Version: " + m.GameVersion);
    Info("[TestRunner] Device Model: " + m.DeviceModel);
    Info("[TestRunner] Device Name: " + m.DeviceName);
    Info("[TestRunner] Operating System: " + m.OperatingSystem);
    Info("[TestRunner] System Memory: " + m.SystemMemorySize);
    Info("[TestRunner] Processor Type: " + m.ProcessorType);
    Info(engine::compat::format("[TestRunner] Initial loading time: {0:F2}", m.SinceStartup));
    Info(engine::compat::format("[TestRunner] Average FPS: {0:F2}", m.AvgFps));
    Info(engine::compat::format("[TestRunner] FPS drops (below {0}FPS): {1}", threshold, m.DroppedFrames));
    Info("[TestRunner] Average Allocated Memory: " + m.AvgAllocated);
    Info("[TestRunner] Graph FPS: " + m.GraphFps);
    Info("[TestRunner] Graph Allocated Device: " + m.GraphAllocatedDevice);
    Info("[TestRunner] Graph Allocated Native: " + m.GraphAllocatedNative);
    Info("[TestRunner] Graph Allocated Unity: " + m.GraphAllocatedUnity);
    Info("[TestRunner] User Level: " + m.UserLevel);
    Info("[TestRunner] User Stage: " + m.UserStage);
}

}  // namespace Kavendro::DevTools
