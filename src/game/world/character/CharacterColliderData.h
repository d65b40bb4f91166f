#pragma once
// The registry from a physics collider to the character that owns it, as far
// as the game scene starts and refreshes it. The registry's entries come with
// the characters.

namespace Zuzeze {

class CharacterColliderData {
public:
    /// The warden's layer.
    static constexpr const char* PLAYABLE_MASK = "Playable";
    /// The staff's layer.
    static constexpr const char* STAFF_MASK = "Staff";

    static void Initialize();
    static void Refresh();

    CharacterColliderData() = delete;
};

}  // namespace Zuzeze
