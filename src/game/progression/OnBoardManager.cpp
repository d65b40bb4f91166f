#include "game/progression/OnBoardManager.h"

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Onboard {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    std::string text;
    bool textViewActive = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void OnBoardManager::Initialize() { CallJournal::Record("OnBoardManager.Initialize"); }

void OnBoardManager::Release() { CallJournal::Record("OnBoardManager.Release"); }

void OnBoardManager::ShowText(const std::string& text)
{
    CallJournal::Record("OnBoardManager.ShowText", text);
    state().text = text;
}

const std::string& OnBoardManager::CurrentText() { return state().text; }

void OnBoardManager::SetActiveTextView(bool active)
{
    CallJournal::Record("OnBoardManager.SetActiveTextView", active ? "True" : "False");
    state().textViewActive = active;
}

bool OnBoardManager::IsTextViewActive() { return state().textViewActive; }

void PopupViewOnboardManager::Initialize() { CallJournal::Record("PopupViewOnboardManager.Initialize"); }

}  // namespace Zuzeze::Onboard
