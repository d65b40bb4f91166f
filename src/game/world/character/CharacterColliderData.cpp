/*
 * Answers which character a collider belongs to from a map filled on demand: a miss searches the
 * collider's object and stores what it finds. Initialize and Refresh both empty the map, so later
 * lookups start afresh.
 */
#include "game/world/character/CharacterColliderData.h"

#include <cstdint>
#include <map>

#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "game/world/character/CharacterBase.h"

namespace Zuzeze {

namespace {

using Zuzeze::Character::CharacterBase;

struct State {
    std::map<std::int32_t, engine::Handle<CharacterBase>> characters;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void CharacterColliderData::Initialize() { state().characters.clear(); }

void CharacterColliderData::Refresh() { state().characters.clear(); }

engine::Handle<CharacterBase> CharacterColliderData::GetCharacter(const engine::Handle<engine::Collider>& targetCollider)
{
    const engine::Collider* collider = targetCollider.get();
    return collider == nullptr ? engine::Handle<CharacterBase>{} : GetCharacter(*collider);
}

engine::Handle<CharacterBase> CharacterColliderData::GetCharacter(const engine::Collider& targetCollider)
{
    auto& characters = state().characters;
    const std::int32_t id = targetCollider.instance_id();
    if (const auto it = characters.find(id); it != characters.end()) {
        // The stored handle is returned as it is, so callers must test it before use.
        return it->second;
    }
    const engine::Handle<CharacterBase> character = targetCollider.game_object().get_handle<CharacterBase>();
    // A miss is not stored, so a character added to the object later is still found.
    if (character) {
        characters.emplace(id, character);
    }
    return character;
}

std::size_t CharacterColliderData::CachedCount() { return state().characters.size(); }

}  // namespace Zuzeze
