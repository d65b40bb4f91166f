#pragma once
// The measuring loop of a performance test, on the harness's object. It
// waits for a scene other than the loading screen (its real time since
// start-up is the initial loading time), then for the harness's running
// flag, then measures frame by frame until the configured duration of
// measured play has passed: each frame's rate (its unscaled duration taken
// as at least 0.0001 s), the running mean, the drops below the threshold,
// and at every measurement interval one interval mean (rounded half to
// even) and, when profiling, one memory reading. Every save interval it
// uploads a report and starts a new batch of samples; at the end it
// uploads the final report and, when an output path is set, writes the
// test lab's output. Frames in the background, in the 3 s after a return
// and during uploads are not measured and add nothing to the time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/devtools/TestConfiguration.h"
#include "game/devtools/TestMetrics.h"

namespace Kavendro::DevTools {

class MetricsReporter;

class TestRunner final : public engine::Behaviour {
public:
    static constexpr double BACKGROUND_COOLDOWN_TIME = 3.0;
    static constexpr double MIN_FRAME_SECONDS = 0.0001;
    static constexpr const char* LOADING_SCENE = "Loader";

    /// ". #$[]/" each become "_".
    [[nodiscard]] static std::string SanitizeString(std::string_view text);

    [[nodiscard]] engine::Routine RunPlayModeTests(std::optional<TestConfiguration> config);
    /// The report as it stands, logged unless debug logs are off.
    [[nodiscard]] TestMetrics CreateTestMetrics(float durationSeconds, bool completed);

    void on_create() override;
    void on_app_pause(bool paused) override;
    void visit_refs(engine::RefVisitor& v) override { v(metricsReporter); }

    [[nodiscard]] double ElapsedSeconds() const { return _elapsed; }
    [[nodiscard]] int FrameCount() const { return _frameCount; }
    [[nodiscard]] int DropCount() const { return _dropCount; }
    [[nodiscard]] double MeanFps() const { return _meanFps; }
    [[nodiscard]] bool IsInBackground() const { return isInBackground; }
    [[nodiscard]] bool JustReturnedFromBackground() const { return justReturnedFromBackground; }

    engine::Handle<MetricsReporter> metricsReporter;

private:
    static engine::Routine Co_Run(engine::Handle<TestRunner> self, TestConfiguration config);
    void ResetCounters();
    /// The frame's measurement; true when a report is due.
    bool Measure();
    void LogTestMetrics(const TestMetrics& metrics) const;
    [[nodiscard]] bool DebugLogs() const { return testConfig.has_value() && testConfig->enableDebugLogs; }

    std::optional<TestConfiguration> testConfig;
    bool isInBackground = false;
    bool justReturnedFromBackground = false;
    double backgroundReturnTime = 0.0;

    double _initialLoadingTime = 0.0;
    double _elapsed = 0.0;
    int _frameCount = 0;
    double _meanFps = 0.0;
    int _dropCount = 0;
    double _lastIntervalTime = 0.0;
    double _intervalSum = 0.0;
    int _intervalCount = 0;
    double _lastUploadTime = 0.0;
    int _batchStartIndex = 0;
    std::vector<int> _fpsSeries;
    std::vector<int> _residentSeries;
    std::vector<int> _nativeSeries;
    std::vector<int> _engineSeries;
};

}  // namespace Kavendro::DevTools
