#pragma once
// The frame-rate monitor of the telemetry: windows of 100 s of foreground
// play, one after another from the end of start-up, each reported as a
// frame-rate row (lowest, highest and average rate, and the play time at
// the window's end: 100, 200, 300... s) through KvAnalyticHelper, whose
// logger keeps that table switched off, so the rows are built and dropped.
// Paused with the app; dropped when App goes. Not the game's quality check
// of the same name (Zuzeze::Common::PerformanceManager).

#include <cstdint>
#include <memory>
#include <optional>

#include "game/analytics/FpsMonitor.h"

namespace KvPerformance {

class PerformanceManager {
public:
    /// One frame-rate row as it was handed on.
    struct SentWindow {
        std::int32_t playtime = 0;
        float minFps = 0.0f;
        float maxFps = 0.0f;
        float avgFps = 0.0f;
    };

    /// The monitor of the current runtime, made on first access.
    [[nodiscard]] static PerformanceManager& Instance();
    /// Stops the measurement and drops the monitor, so the next Instance makes a new one.
    static void Cleanup();
    /// Whether a monitor exists, without making one.
    [[nodiscard]] static bool Exists();

    void StartMeasurement();
    /// A second pause, or a resume without a pause, does nothing.
    void Pause() { fpsMonitor.Pause(); }
    void Resume() { fpsMonitor.Resume(); }
    [[nodiscard]] bool IsMeasuring() const { return fpsMonitor.IsMeasuring(); }
    [[nodiscard]] bool IsPaused() const { return fpsMonitor.IsPaused(); }

    /// The end of a window: the row with the play time so far, then the next window.
    void OnMeasurementComplete(float duration, float minFps, float maxFps, float avgFps);
    void OnLowFpsDetected(float fps);
    /// The row alone, without counting the window or starting the next.
    void SendFpsDataAsync(float duration, float minFps, float maxFps, float avgFps);

    [[nodiscard]] const FpsMonitor& Monitor() const { return fpsMonitor; }
    /// The latest row handed on, if any.
    [[nodiscard]] const std::optional<SentWindow>& LastSent() const { return _lastSent; }
    [[nodiscard]] std::int32_t SendCounter() const { return _sendCounter; }

private:
    void Send(std::int32_t playtime, float minFps, float maxFps, float avgFps);

    FpsMonitor fpsMonitor;
    std::int32_t _sendCounter = 1;
    std::optional<SentWindow> _lastSent;
};

}  // namespace KvPerformance
