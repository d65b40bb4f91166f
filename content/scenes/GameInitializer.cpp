/*
 * Waits for the loader to finish, then raises a started flag that IsStarted() reports.
 */
#include "scenes/GameInitializer.h"

#include <cstdint>

#include "app/Loader.h"
#include "engine/Runtime.h"

namespace Zuzeze {

namespace {

struct State {
    std::uint32_t runtime_serial = 0;
    bool started = false;
};

State& state()
{
    static State s;
    const std::uint32_t serial = engine::runtime().serial();
    // The flag belongs to one engine runtime. If it was raised under serial 1 and the runtime is
    // now serial 2, it is reset here before anyone reads it.
    if (s.runtime_serial != serial) {
        s = State{serial, false};
    }
    return s;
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
