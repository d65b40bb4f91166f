#include "game/facilities/ToiletStateHelper.h"

#include <algorithm>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"
#include "game/facilities/Toilet.h"
#include "game/ui/UIManager.h"

namespace Zuzeze::Toilet {

namespace {

struct State {
    std::vector<engine::Handle<Toilet>> toilets;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void HudCount(int amount)
{
    if (auto* ui = Zuzeze::UI::UIManager::Instance()) ui->AddToilerCount(amount);
}

}  // namespace

void ToiletStateHelper::Release()
{
    Kavendro::Util::CallJournal::Record("ToiletStateHelper.Release");
    state().toilets.clear();
}

void ToiletStateHelper::RegistToliet(const engine::Handle<Toilet>& toilet)
{
    auto& list = state().toilets;
    if (toilet && std::find(list.begin(), list.end(), toilet) == list.end()) list.push_back(toilet);
}

void ToiletStateHelper::UnRegistToliet(const engine::Handle<Toilet>& toilet)
{
    auto& list = state().toilets;
    const auto it = std::find(list.begin(), list.end(), toilet);
    if (it == list.end()) return;
    if (toilet) toilet->LeaveEmptyCount();
    list.erase(it);
}

void ToiletStateHelper::AddEmptyToilet(const engine::Handle<Toilet>& toilet)
{
    Kavendro::Util::CallJournal::Record("ToiletStateHelper.AddEmptyToilet", toilet ? toilet->name() : "none");
    HudCount(1);
}

void ToiletStateHelper::DiscardEmptyToilet(const engine::Handle<Toilet>& toilet)
{
    Kavendro::Util::CallJournal::Record("ToiletStateHelper.DiscardEmptyToilet", toilet ? toilet->name() : "none");
    HudCount(-1);
}

std::vector<engine::Handle<Toilet>> ToiletStateHelper::Toilets() { return state().toilets; }

engine::Handle<Toilet> ToiletStateHelper::GetEmptyToiletInstance()
{
    for (const engine::Handle<Toilet>& toilet : state().toilets) {
        if (toilet && toilet->IsEmptyPaper()) return toilet;
    }
    return {};
}

void ToiletStateHelper::SetCameraTrackingAtEmptyToilets()
{
    Kavendro::Util::CallJournal::Record("ToiletStateHelper.SetCameraTrackingAtEmptyToilets");
}

}  // namespace Zuzeze::Toilet
