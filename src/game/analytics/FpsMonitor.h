#pragma once
// One frame-rate window: every frame, while not paused, the rate of the last
// frame is sampled (1 / its unscaled duration, the duration taken as at
// least 0.0001 s so a near-instant frame reads 10,000 rather than a rate no
// row can hold); the lowest, the highest and the count are kept; the first
// drop below targetFps is reported once, until the rate comes back. When
// the window's active time (unscaled, paused time left out) reaches
// measurementDuration, OnMeasurementComplete gets (duration, min, max,
// frames / active time) and the window ends. The sampling routine runs on
// App, the first sample in the frame that starts it. Main thread only.

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/Routine.h"

namespace KvPerformance {

class FpsMonitor {
public:
    using CompleteHandler = std::function<void(float duration, float minFps, float maxFps, float avgFps)>;
    using LowFpsHandler = std::function<void(float fps)>;

    /// Frame durations below this count as this long.
    static constexpr double MIN_FRAME_SECONDS = 0.0001;

    FpsMonitor() = default;
    FpsMonitor(const FpsMonitor&) = delete;
    FpsMonitor& operator=(const FpsMonitor&) = delete;
    ~FpsMonitor();

    /// Stops a running window, resets the counters and starts a new one now.
    void StartMeasurement(CompleteHandler onComplete, LowFpsHandler onLowFpsEvent);
    void StopMeasurement();
    /// A second pause, or a resume without a pause, does nothing.
    void Pause();
    void Resume();
    /// Resets the counters and forgets the routine without stopping it.
    void ResetMeasurement();
    void Dispose() { StopMeasurement(); }

    [[nodiscard]] bool IsMeasuring() const { return currentCoroutine.running(); }
    [[nodiscard]] bool IsPaused() const { return isPaused; }
    [[nodiscard]] std::int32_t TotalFrameCount() const { return totalFrameCount; }
    [[nodiscard]] float MinFps() const { return minFps; }
    [[nodiscard]] float MaxFps() const { return maxFps; }
    /// Active seconds of the window at its latest sample.
    [[nodiscard]] double TotalTime() const { return totalTime; }
    [[nodiscard]] double TotalPauseDuration() const { return totalPauseDuration; }

    CompleteHandler OnMeasurementComplete;
    LowFpsHandler OnLowFpsEvent;
    float measurementDuration = 100.0f;
    std::int32_t targetFps = 20;

private:
    engine::Routine Co_Measure();
    void ResetCounters();

    engine::RoutineHandle currentCoroutine;
    std::int32_t totalFrameCount = 0;
    float minFps = std::numeric_limits<float>::max();
    float maxFps = -std::numeric_limits<float>::max();
    double startTime = 0.0;
    double totalTime = 0.0;
    double pauseStartTime = 0.0;
    double totalPauseDuration = 0.0;
    bool isPaused = false;
    bool isLowFpsTriggered = false;
};

}  // namespace KvPerformance
