#include "game/world/GameInitializer.h"

#include <cstdint>

#include "app/Loader.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"

namespace Zuzeze {

namespace {

struct State {
    bool started = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

bool GameInitializer::IsStarted() { return state().started; }

void GameInitializer::on_start() { start_routine(Co_Start()); }

engine::Routine GameInitializer::Co_Start()
{
    co_await engine::wait_until([] { return Kavendro::Core::Loader::IsDone(); });
    state().started = true;
    engine::log(engine::LogType::Log, "[Zuzeze.GameInitializer.Co_Start] Started");
}

}  // namespace Zuzeze
