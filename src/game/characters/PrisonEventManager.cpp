#include "game/characters/PrisonEventManager.h"

#include <string>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerBase.h"

namespace Zuzeze::PrisonEvent {

namespace {

struct State {
    int stage = 0;
    engine::Handle<engine::GameObject> running;
    bool startsEvent = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void PrisonEventManager::RegistEventer(int roomId, const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner)
{
    Kavendro::Util::CallJournal::Record("PrisonEventManager.RegistEventer",
                                        std::to_string(roomId) + " " + (prisoner ? prisoner->name() : std::string("none")));
}

void PrisonEventManager::UnregistEventer(int roomId, const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner)
{
    Kavendro::Util::CallJournal::Record("PrisonEventManager.UnregistEventer",
                                        std::to_string(roomId) + " " + (prisoner ? prisoner->name() : std::string("none")));
}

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

bool PrisonEventManager::OnPrisonEvent(Zuzeze::Prisoner::PrisonerBase& /*prisoner*/, EPrisonEvnetType type,
                                       Zuzeze::Jailer::JailerBase* /*jailer*/)
{
    Kavendro::Util::CallJournal::Record("PrisonEventManager.OnPrisonEvent", std::to_string(static_cast<int>(type)));
    return state().startsEvent;
}

void PrisonEventManager::LoadEvent(Zuzeze::Prisoner::PrisonerBase& /*prisoner*/, EPrisonEvnetType type, int jailerType)
{
    Kavendro::Util::CallJournal::Record("PrisonEventManager.LoadEvent",
                                        std::to_string(static_cast<int>(type)) + ", " + std::to_string(jailerType));
}

void PrisonEventManager::ScriptTrPrisonEvent(const engine::Handle<engine::GameObject>& at) { state().running = at; }

void PrisonEventManager::ScriptOnPrisonEvent(bool starts) { state().startsEvent = starts; }

}  // namespace Zuzeze::PrisonEvent
