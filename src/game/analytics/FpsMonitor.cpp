/*
 * Measures the frame rate over a window with a routine that wakes once per frame. StartMeasurement
 * clears the counters, stamps the start time and hands Co_Measure to App; Pause and Resume only
 * keep account of paused time, which the routine subtracts from the elapsed time. The routine ends
 * itself when the window is full, or is stopped through currentCoroutine.
 */
#include "game/analytics/FpsMonitor.h"

#include <algorithm>
#include <utility>

#include "app/App.h"
#include "engine/Runtime.h"

namespace KvPerformance {

namespace {

double Now() { return engine::time::unscaled_time_as_double(); }

}  // namespace

FpsMonitor::~FpsMonitor()
{
    // The routine reads this monitor; it must not outlive it. A handle of an
    // ended runtime stops nothing.
    engine::stop(currentCoroutine);
}

void FpsMonitor::StartMeasurement(CompleteHandler onComplete, LowFpsHandler onLowFpsEvent)
{
    StopMeasurement();
    OnMeasurementComplete = std::move(onComplete);
    OnLowFpsEvent = std::move(onLowFpsEvent);
    ResetCounters();
    // Stamped before the routine starts, because its first sample already reads startTime.
    startTime = Now();
    currentCoroutine = Kavendro::Core::App::Coroutine(Co_Measure());
}

void FpsMonitor::StopMeasurement()
{
    if (!currentCoroutine.empty()) {
        engine::stop(currentCoroutine);
        currentCoroutine = {};
    }
    ResetCounters();
}

void FpsMonitor::Pause()
{
    if (isPaused) {
        return;
    }
    isPaused = true;
    pauseStartTime = Now();
}

void FpsMonitor::Resume()
{
    if (!isPaused) {
        return;
    }
    isPaused = false;
    // A pause from 12.0 to 15.5 adds 3.5 seconds, which Co_Measure then leaves out of totalTime.
    totalPauseDuration += Now() - pauseStartTime;
}

void FpsMonitor::ResetMeasurement()
{
    ResetCounters();
    currentCoroutine = {};
}

void FpsMonitor::ResetCounters()
{
    totalFrameCount = 0;
    totalPauseDuration = 0.0;
    totalTime = 0.0;
    // The extremes start at opposite ends, so the first sample replaces both.
    minFps = std::numeric_limits<float>::max();
    maxFps = -std::numeric_limits<float>::max();
    isLowFpsTriggered = false;
}

engine::Routine FpsMonitor::Co_Measure()
{
    while (true) {
        if (!isPaused) {
            const double dt = std::max(engine::sim_clock().unscaled_delta_time, MIN_FRAME_SECONDS);
            const auto rate = static_cast<float>(1.0 / dt);
            minFps = std::min(minFps, rate);
            maxFps = std::max(maxFps, rate);
            ++totalFrameCount;
            totalTime = Now() - startTime - totalPauseDuration;
            // Reports the crossing, not each slow frame: with a target of 20, the rates 25, 18,
            // 17, 22, 19 call the handler for 18 and for 19 only.
            if (rate < static_cast<float>(targetFps)) {
                if (!isLowFpsTriggered) {
                    isLowFpsTriggered = true;
                    if (OnLowFpsEvent) {
                        OnLowFpsEvent(rate);
                    }
                }
            } else {
                isLowFpsTriggered = false;
            }
            if (totalTime >= static_cast<double>(measurementDuration)) {
                // The handler may start the next window on this monitor:
                // this routine is no longer the monitor's and touches
                // nothing after the call.
                currentCoroutine = {};
                // Copied because a handler that calls StartMeasurement replaces
                // OnMeasurementComplete, which would destroy the function while it runs.
                const CompleteHandler done = OnMeasurementComplete;
                const auto avg = static_cast<float>(totalFrameCount / totalTime);
                if (done) {
                    done(measurementDuration, minFps, maxFps, avg);
                }
                co_return;
            }
        }
        co_await engine::next_frame();
    }
}

}  // namespace KvPerformance
