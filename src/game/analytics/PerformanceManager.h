#pragma once
// The frame-rate monitor as far as the bootstrap drives it: made on first
// access, measuring from start-up's end, paused with the app and dropped when
// App goes. The measurement itself comes with the rest of the telemetry.

#include <memory>

namespace KvPerformance {

class PerformanceManager {
public:
    /// The monitor of the current runtime, made on first access.
    [[nodiscard]] static PerformanceManager& Instance();
    /// Drops the monitor, so the next Instance makes a new one.
    static void Cleanup();
    /// Whether a monitor exists, without making one.
    [[nodiscard]] static bool Exists();

    void StartMeasurement() { _measuring = true; }
    /// A second pause, or a resume without a pause, does nothing.
    void Pause();
    void Resume();
    [[nodiscard]] bool IsMeasuring() const { return _measuring; }
    [[nodiscard]] bool IsPaused() const { return _paused; }
    /// Real time left out of the measurement while paused, in seconds.
    [[nodiscard]] double PausedSeconds() const { return _pausedSeconds; }

private:
    bool _measuring = false;
    bool _paused = false;
    double _pauseStart = 0.0;
    double _pausedSeconds = 0.0;
};

}  // namespace KvPerformance
