#pragma once
// The registry from a physics collider to the character that owns it, which
// the zones use to find who entered them. A collider's character is looked
// up on its object the first time it is asked for and cached until the next
// stage switch (Refresh). The cache is keyed by the collider's instance id,
// which the engine never hands out twice, so a destroyed collider can never
// stand for a live character. State belongs to the current runtime.

#include <cstddef>

#include "engine/Handle.h"
#include "engine/world/Collider.h"

namespace Zuzeze::Character {
class CharacterBase;
}

namespace Zuzeze {

class CharacterColliderData {
public:
    /// The warden's layer.
    static constexpr const char* PLAYABLE_MASK = "Playable";
    /// The staff's layer.
    static constexpr const char* STAFF_MASK = "Staff";

    /// Empties the registry; the game scene calls it once at start.
    static void Initialize();
    /// Empties the registry; every stage switch calls it.
    static void Refresh();
    /// The collider's character; none for none, or for a collider whose
    /// object carries no character (such a collider is not cached).
    [[nodiscard]] static engine::Handle<Zuzeze::Character::CharacterBase> GetCharacter(
        const engine::Handle<engine::Collider>& targetCollider);
    [[nodiscard]] static engine::Handle<Zuzeze::Character::CharacterBase> GetCharacter(
        const engine::Collider& targetCollider);
    [[nodiscard]] static std::size_t CachedCount();

    CharacterColliderData() = delete;
};

}  // namespace Zuzeze
