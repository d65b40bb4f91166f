#include "game/characters/PrisonEventManager.h"

#include <string>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::PrisonEvent {

namespace {

struct State {
    int stage = 0;
    engine::Handle<engine::GameObject> running;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void PrisonEventManager::Init(int stage)
{
    Kavendro::Util::CallJournal::Record("PrisonEventManager.Init", std::to_string(stage));
    state().stage = stage;
}

int PrisonEventManager::Stage() { return state().stage; }

std::map<int, int> PrisonEventManager::GetCurrentRunEvent() { return {}; }

engine::Handle<engine::GameObject> PrisonEventManager::GetTrPrisonEvent()
{
    Kavendro::Util::CallJournal::Record("PrisonEventManager.GetTrPrisonEvent");
    return state().running;
}

void PrisonEventManager::ScriptTrPrisonEvent(const engine::Handle<engine::GameObject>& at) { state().running = at; }

}  // namespace Zuzeze::PrisonEvent
