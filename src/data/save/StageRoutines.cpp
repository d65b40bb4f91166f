#include "data/save/StageRoutines.h"
#include "engine/PerRuntime.h"


#include <utility>

namespace Zuzeze::Data {

namespace {

struct State {
    StageRoutines::Starter starter;
};

State& state()
{
    static engine::PerRuntime<State> scoped;
    return scoped.get();
}

}  // namespace

void StageRoutines::SetStarter(Starter starter) { state().starter = std::move(starter); }

engine::RoutineHandle StageRoutines::Start(engine::Routine routine)
{
    // Copied first: the routine's first step may replace the starter.
    const Starter starter = state().starter;
    if (!starter) {
        return {};
    }
    return starter(std::move(routine));
}

}  // namespace Zuzeze::Data
