#include "game/progression/CharacterUpgradeManager.h"

#include <map>
#include <string>
#include <utility>

#include "data/save/UserData.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "game/world/character/CharacterBase.h"

namespace Zuzeze::UI::Upgrade {

namespace {

using Kavendro::Statics::ECharacterType;
using Kavendro::Util::CallJournal;

struct State {
    std::map<std::pair<ECharacterType, EUpgradeType>, float> scripted;
    ITargetRoomRedDot* room = nullptr;
    std::int32_t minCost = 0;
    std::map<ECharacterType, UpgradeCharacter> characters;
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
    state().characters.clear();
}

void CharacterUpgradeManager::AddCharacter(const engine::Handle<Zuzeze::Character::CharacterBase>& character)
{
    CallJournal::Record("CharacterUpgradeManager.AddCharacter",
                        character ? Zuzeze::Character::CharacterTypeName(character->CharacterType()) : "None");
    if (character) state().characters[character->CharacterType()].AddCharacter(character);
}

bool CharacterUpgradeManager::HasWorkers()
{
    for (const ECharacterType type : {ECharacterType::Jailer, ECharacterType::Miner, ECharacterType::RestaurantStaff,
                                      ECharacterType::Trainer, ECharacterType::Doctor, ECharacterType::Visit}) {
        if (Characters(type).Size() > 0) return true;
    }
    return false;
}

const UpgradeCharacter& CharacterUpgradeManager::Characters(ECharacterType type)
{
    static const UpgradeCharacter none;
    const auto it = state().characters.find(type);
    return it != state().characters.end() ? it->second : none;
}

float CharacterUpgradeManager::SetCharacterAbility(ECharacterType type, EUpgradeType upgradeType)
{
    CallJournal::Record("CharacterUpgradeManager.SetCharacterAbility",
                        std::string(Zuzeze::Character::CharacterTypeName(type)) + ", " +
                            (upgradeType == EUpgradeType::Speed ? "Speed" : "Capacity"));
    if (const auto it = state().scripted.find({type, upgradeType}); it != state().scripted.end()) {
        return it->second;
    }
    if (!Zuzeze::Data::UserData::IsLoaded()) {
        return CharacterSheetData::DEFAULT_ABILITY;
    }
    const CharacterSheetData sheet(type);
    if (sheet.MaxLevel(upgradeType) == 0) {
        // Without a row there is no level to stand at: no speed, no places.
        engine::log(engine::LogType::Error,
                    engine::compat::format("[CharacterUpgradeManager.SetCharacterAbility] {0} has no {1} rows; answers 0",
                                                     Zuzeze::Character::CharacterTypeName(type),
                                                     upgradeType == EUpgradeType::Speed ? "Speed" : "Capacity"));
        return 0.0f;
    }
    return sheet.Ability(upgradeType, 0);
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

void CharacterUpgradeManager::SetCharacterAbilityForTests(ECharacterType type, EUpgradeType upgradeType, float value)
{
    state().scripted[{type, upgradeType}] = value;
}

void CharacterUpgradeManager::SetCharacterUpgradeMinCostForTests(std::int32_t cost) { state().minCost = cost; }

}  // namespace Zuzeze::UI::Upgrade
