#include "game/analytics/PerformanceManager.h"

#include <cstdint>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"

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

void PerformanceManager::Cleanup() { state().instance.reset(); }

bool PerformanceManager::Exists() { return state().instance != nullptr; }

void PerformanceManager::Pause()
{
    if (_paused) {
        return;
    }
    _paused = true;
    _pauseStart = engine::time::realtime_since_startup();
}

void PerformanceManager::Resume()
{
    if (!_paused) {
        return;
    }
    _paused = false;
    _pausedSeconds += engine::time::realtime_since_startup() - _pauseStart;
}

}  // namespace KvPerformance
