/*
 * Keeps one host object per engine runtime and starts the stage's routines on it, so that one call
 * can stop them together.
 */
#include "game/world/util/CoroutineUtil.h"

#include "data/save/StageRoutines.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "game/world/GenerateManager.h"

namespace Zuzeze::Util {

namespace {

struct State {
    engine::Handle<CoroutineUtil> instance;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

engine::Handle<CoroutineUtil> CoroutineUtil::Instance()
{
    State& s = state();
    // Asked on each call, so a host is made whenever the handle tests empty, not just the first
    // time.
    if (!s.instance) {
        s.instance = GenerateManager::GenerateObject<CoroutineUtil>("CoroutineUtil");
        engine::runtime().keep_across_loads(s.instance->game_object());
    }
    return s.instance;
}

engine::RoutineHandle CoroutineUtil::CoroutineStart(engine::Routine routine)
{
    const engine::Handle<CoroutineUtil> host = Instance();
    return engine::start(*host, std::move(routine));
}

void CoroutineUtil::CoroutineStop(const engine::RoutineHandle& handle) { engine::stop(handle); }

void CoroutineUtil::StopAllCoroutine()
{
    // Stopping needs no host: without one nothing runs.
    if (const engine::Handle<CoroutineUtil> host = state().instance) {
        engine::stop_all(*host);
    }
}

void CoroutineUtil::RegistStageRoutines()
{
    // The lambda captures nothing and looks the host up at each start, so registering makes no
    // host and holds no handle that could go stale.
    Data::StageRoutines::SetStarter([](engine::Routine routine) { return CoroutineStart(std::move(routine)); });
}

}  // namespace Zuzeze::Util
