#include "game/devtools/dev/CheatBinder.h"

#include "engine/Runtime.h"
#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Cheat {

namespace {

struct State {
    bool initialized = false;
    int shows = 0;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void CheatBinder::Init()
{
    State& s = state();
    if (s.initialized) {
        engine::log(engine::LogType::Warning, ALREADY_INITIALIZED);
        return;
    }
    Kavendro::Util::CallJournal::Record("CheatBinder.Init");
    s.initialized = true;
}

void CheatBinder::Show()
{
    if (!state().initialized) Init();
    Kavendro::Util::CallJournal::Record("CheatBinder.Show");
    ++state().shows;
}

bool CheatBinder::IsInitialized() { return state().initialized; }

int CheatBinder::ShowCount() { return state().shows; }

}  // namespace Zuzeze::Cheat
