#include "game/progression/PlayablePrograssController.h"

#include <string>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Progress {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    bool viewActive = true;
    bool locked = false;
    PlayablePrograssController::LevelUpAction pending;
    engine::compat::Event<int> levelEvent;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void PlayablePrograssController::Refresh() { CallJournal::Record("PlayablePrograssController.Refresh"); }

void PlayablePrograssController::Release() { CallJournal::Record("PlayablePrograssController.Release"); }

void PlayablePrograssController::SetActiveView(bool active)
{
    CallJournal::Record("PlayablePrograssController.SetActiveView", active ? "True" : "False");
    state().viewActive = active;
}

bool PlayablePrograssController::IsViewActive() { return state().viewActive; }

bool PlayablePrograssController::isLock() { return state().locked; }

void PlayablePrograssController::SetLockForTests(bool locked) { state().locked = locked; }

int PlayablePrograssController::GetCurLevel()
{
    if (!Zuzeze::Data::UserData::IsLoaded()) {
        return 0;
    }
    return Zuzeze::Data::UserStageData::Level();
}

void PlayablePrograssController::AddEXP(int amount)
{
    CallJournal::Record("PlayablePrograssController.AddEXP", std::to_string(amount));
    Zuzeze::Data::UserStageData::EXP(Zuzeze::Data::UserStageData::EXP() + amount);
}

engine::compat::Event<int>& PlayablePrograssController::UpdateLevelEvent() { return state().levelEvent; }

void PlayablePrograssController::SetProgressGorup(int group)
{
    CallJournal::Record("PlayablePrograssController.SetProgressGorup", std::to_string(group));
}

PlayablePrograssController::LevelUpAction& PlayablePrograssController::SaveLevelUpEvent() { return state().pending; }

}  // namespace Zuzeze::Progress
