#include "game/progression/OnBoardManager.h"

#include <algorithm>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::Onboard {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    std::string text;
    std::vector<IOnboard*> queue;
    IOnboard* playing = nullptr;
    OnBoardManager::Transform target;
    OnBoardManager::Transform location;
    int comparerCost = 0;
    bool textViewActive = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void Reset()
{
    State& s = state();
    s.queue.clear();
    s.playing = nullptr;
    s.target = {};
    s.location = {};
    s.comparerCost = 0;
}

void PlayNext()
{
    State& s = state();
    if (s.playing != nullptr || s.queue.empty()) {
        return;
    }
    s.playing = s.queue.front();
    s.playing->Show();
}

}  // namespace

void OnBoardManager::Initialize()
{
    CallJournal::Record("OnBoardManager.Initialize");
    Reset();
}

void OnBoardManager::Release()
{
    CallJournal::Record("OnBoardManager.Release");
    Reset();
}

void OnBoardManager::ShowText(const std::string& text)
{
    CallJournal::Record("OnBoardManager.ShowText", text);
    state().text = text;
}

const std::string& OnBoardManager::CurrentText() { return state().text; }

void OnBoardManager::RegistOnboard(IOnboard* step, bool withCamera)
{
    if (step == nullptr) {
        return;
    }
    CallJournal::Record("OnBoardManager.RegistOnboard", step->Name() + (withCamera ? ", True" : ", False"));
    State& s = state();
    if (std::find(s.queue.begin(), s.queue.end(), step) == s.queue.end()) {
        s.queue.push_back(step);
    }
    PlayNext();
}

void OnBoardManager::Close(const Transform& target, IOnboard* step, bool force)
{
    CallJournal::Record("OnBoardManager.Close", step != nullptr ? step->Name() : std::string("None"));
    State& s = state();
    if (force || (target && s.target == target)) {
        s.target = {};
        s.location = {};
    }
    if (step != nullptr) {
        step->Release();
        RemoveOnboard(step);
    }
    PlayNext();
}

void OnBoardManager::RemoveOnboard(IOnboard* step)
{
    State& s = state();
    s.queue.erase(std::remove(s.queue.begin(), s.queue.end(), step), s.queue.end());
    if (s.playing == step) {
        s.playing = nullptr;
    }
}

void OnBoardManager::UpdateComparerCost(const Transform& target, int cost)
{
    State& s = state();
    if (target && s.target == target) {
        s.comparerCost = cost;
    }
}

void OnBoardManager::Location(const Transform& location, bool set)
{
    State& s = state();
    s.text.clear();
    s.location = set ? location : Transform{};
}

const OnBoardManager::Transform& OnBoardManager::OnboardTarget() { return state().target; }

void OnBoardManager::OnboardTarget(const Transform& target) { state().target = target; }

const std::vector<IOnboard*>& OnBoardManager::Queue() { return state().queue; }

IOnboard* OnBoardManager::Playing() { return state().playing; }

int OnBoardManager::ComparerCost() { return state().comparerCost; }

const OnBoardManager::Transform& OnBoardManager::CurrentLocation() { return state().location; }
void OnBoardManager::SetActiveTextView(bool active)
{
    CallJournal::Record("OnBoardManager.SetActiveTextView", active ? "True" : "False");
    state().textViewActive = active;
}

bool OnBoardManager::IsTextViewActive() { return state().textViewActive; }

void PopupViewOnboardManager::Initialize() { CallJournal::Record("PopupViewOnboardManager.Initialize"); }

}  // namespace Zuzeze::Onboard
