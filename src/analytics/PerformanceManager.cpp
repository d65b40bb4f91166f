/*
 * Owns one performance manager per runtime, created on first use and removed by Cleanup, and sums
 * up the time spent paused. References from Instance() end with Cleanup or a change of runtime.
 */
#include "analytics/PerformanceManager.h"

#include <cstdint>

#include "engine/Runtime.h"

namespace KvPerformance {

namespace {

struct State {
    std::uint32_t runtime_serial = 0;
    std::unique_ptr<PerformanceManager> instance;
};

State& state()
{
    static std::unique_ptr<State> current;
    const std::uint32_t serial = engine::runtime().serial();
    if (current == nullptr || current->runtime_serial != serial) {
        current = std::make_unique<State>();
        current->runtime_serial = serial;
    }
    return *current;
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

void PerformanceManager::Cleanup() { state().instance.reset(); }

// Checks without creating, unlike Instance().
bool PerformanceManager::Exists() { return state().instance != nullptr; }

void PerformanceManager::Pause()
{
    // A repeated pause keeps the first start time: pausing at 10 and again at 12, then resuming at
    // 15, adds 5 seconds.
    if (_paused) {
        return;
    }
    _paused = true;
    _pauseStart = engine::time::realtime_since_startup();
}

void PerformanceManager::Resume()
{
    // Without a matching pause, _pauseStart would be stale and the sum wrong.
    if (!_paused) {
        return;
    }
    _paused = false;
    _pausedSeconds += engine::time::realtime_since_startup() - _pauseStart;
}

}  // namespace KvPerformance
