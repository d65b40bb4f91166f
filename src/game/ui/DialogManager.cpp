#include "game/ui/DialogManager.h"

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::UI {

namespace {

struct State {
    bool inited = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void DialogManager::Init()
{
    Kavendro::Util::CallJournal::Record("DialogManager.Init");
    state().inited = true;
}

bool DialogManager::IsInited() { return state().inited; }

bool DialogManager::IsDone() { return true; }

}  // namespace Zuzeze::UI
