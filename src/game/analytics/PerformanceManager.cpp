/*
 * Turns finished frame-rate windows into telemetry rows and keeps the measuring going.
 * StartMeasurement hands the monitor two callbacks; the completion one works out the play time,
 * passes the row to Send and starts the next window. The manager is held per runtime and made on
 * first use.
 */
#include "game/analytics/PerformanceManager.h"

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Integers.h"
#include "game/analytics/KvAnalyticHelper.h"

namespace KvPerformance {

namespace {

struct State {
    std::unique_ptr<PerformanceManager> instance;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

PerformanceManager& PerformanceManager::Instance()
{
    State& s = state();
    if (s.instance == nullptr) {
        s.instance = std::make_unique<PerformanceManager>();
    }
    return *s.instance;
}

void PerformanceManager::Cleanup()
{
    State& s = state();
    if (s.instance != nullptr) {
        // Stopped first because the monitor's callbacks hold a bare pointer to the manager about
        // to be destroyed.
        s.instance->fpsMonitor.StopMeasurement();
        s.instance.reset();
    }
}

bool PerformanceManager::Exists() { return state().instance != nullptr; }

void PerformanceManager::StartMeasurement()
{
    fpsMonitor.StartMeasurement(
        [this](float duration, float minFps, float maxFps, float avgFps) {
            OnMeasurementComplete(duration, minFps, maxFps, avgFps);
        },
        [this](float fps) { OnLowFpsDetected(fps); });
}

void PerformanceManager::OnMeasurementComplete(float duration, float minFps, float maxFps, float avgFps)
{
    // The counter starts at 1 and is read before it is raised: with 100 s windows the rows carry 1
    // * 100 = 100, then 2 * 100 = 200.
    const std::int32_t playtime = _sendCounter * engine::compat::trunc_to_i32(duration);
    ++_sendCounter;
    Send(playtime, minFps, maxFps, avgFps);
    StartMeasurement();
}

void PerformanceManager::OnLowFpsDetected(float /*fps*/) {}

void PerformanceManager::SendFpsDataAsync(float duration, float minFps, float maxFps, float avgFps)
{
    Send(_sendCounter * engine::compat::trunc_to_i32(duration), minFps, maxFps, avgFps);
}

void PerformanceManager::Send(std::int32_t playtime, float minFps, float maxFps, float avgFps)
{
    _lastSent = SentWindow{playtime, minFps, maxFps, avgFps};
    Kavendro::Core::AnalyticsV2::Handlers::KvAnalyticHelper::Log(playtime, minFps, maxFps, avgFps);
}

}  // namespace KvPerformance
