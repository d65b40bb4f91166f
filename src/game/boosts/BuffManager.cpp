#include "game/boosts/BuffManager.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"
#include "game/world/WorldManager.h"
#include "game/world/character/CharacterBase.h"

namespace Zuzeze::Buff {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    std::map<EBuffType, float> durations;
    std::vector<engine::Handle<Zuzeze::Character::CharacterBase>> characters;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void BuffManager::ShowBuffView() { CallJournal::Record("BuffManager.ShowBuffView"); }

void BuffManager::HideBuffView() { CallJournal::Record("BuffManager.HideBuffView"); }

void BuffManager::Init() { CallJournal::Record("BuffManager.Init"); }
void BuffManager::BuffRelease() { CallJournal::Record("BuffManager.BuffRelease"); }
void BuffManager::RefreshAllBuff() { CallJournal::Record("BuffManager.RefreshAllBuff"); }
void BuffManager::RefreshView() { CallJournal::Record("BuffManager.RefreshView"); }

void BuffManager::AddCharacter(const engine::Handle<Zuzeze::Character::CharacterBase>& character)
{
    CallJournal::Record("BuffManager.AddCharacter",
                        character ? Zuzeze::Character::CharacterTypeName(character->CharacterType()) : "None");
    auto& list = state().characters;
    if (character && std::find(list.begin(), list.end(), character) == list.end()) {
        list.push_back(character);
    }
}

std::vector<engine::Handle<Zuzeze::Character::CharacterBase>> BuffManager::Characters()
{
    std::vector<engine::Handle<Zuzeze::Character::CharacterBase>> alive;
    for (const auto& c : state().characters) {
        if (c) alive.push_back(c);
    }
    return alive;
}

float BuffManager::GetBuffCurrentDuration(EBuffType type)
{
    CallJournal::Record("BuffManager.GetBuffCurrentDuration", std::to_string(static_cast<int>(type)));
    const auto it = state().durations.find(type);
    return it == state().durations.end() ? 0.0f : it->second;
}

void BuffManager::UseGuardCount()
{
    CallJournal::Record("BuffManager.UseGuardCount");
    float& charges = state().durations[EBuffType::PrisonEventGuard];
    charges -= 1.0f;
    if (charges <= 0.0f) {
        charges = 0.0f;
        Zuzeze::WorldManager::Instance().OnGuardJailer(false);
    }
}

void BuffManager::SetBuffCurrentDurationForTests(EBuffType type, float seconds) { state().durations[type] = seconds; }

}  // namespace Zuzeze::Buff
