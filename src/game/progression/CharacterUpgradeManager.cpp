#include "game/progression/CharacterUpgradeManager.h"

#include <string>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::UI::Upgrade {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    ITargetRoomRedDot* room = nullptr;
    std::int32_t minCost = 0;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void CharacterUpgradeManager::Release()
{
    CallJournal::Record("CharacterUpgradeManager.Release");
    state().room = nullptr;
}

void CharacterUpgradeManager::TrySetUpgradeRoom(ITargetRoomRedDot* room)
{
    CallJournal::Record("CharacterUpgradeManager.TrySetUpgradeRoom", room != nullptr ? "room" : "None");
    state().room = room;
}

ITargetRoomRedDot* CharacterUpgradeManager::UpgradeRoom() { return state().room; }

void CharacterUpgradeManager::Show() { CallJournal::Record("CharacterUpgradeManager.Show"); }

void CharacterUpgradeManager::Hide(bool release)
{
    CallJournal::Record("CharacterUpgradeManager.Hide", release ? "True" : "False");
}

std::int32_t CharacterUpgradeManager::GetCharacterUpgradeMinCost()
{
    CallJournal::Record("CharacterUpgradeManager.GetCharacterUpgradeMinCost");
    return state().minCost;
}

void CharacterUpgradeManager::SetCharacterUpgradeMinCostForTests(std::int32_t cost) { state().minCost = cost; }

}  // namespace Zuzeze::UI::Upgrade
