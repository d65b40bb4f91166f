#pragma once
// The timed and permanent boosts, as far as the game scene and the warden use
// them: their start, release, re-apply and redraw, and the time left of a
// boost. The boosts come with their subsystem; until then each call is
// recorded and the time left is what a test scripts (0 otherwise, as before
// the boosts are initialised). State belongs to the current runtime.

#include <vector>

#include "engine/Handle.h"
#include "game/boosts/EBuffType.h"

namespace Zuzeze::Character {
class CharacterBase;
}

namespace Zuzeze::Buff {

class BuffManager {
public:
    /// The HUD's boost view on or off, with the rest of the HUD.
    static void ShowBuffView();
    static void HideBuffView();

    static void Init();
    static void BuffRelease();
    static void RefreshAllBuff();
    static void RefreshView();
    /// Registers a character the boosts reach (once).
    static void AddCharacter(const engine::Handle<Zuzeze::Character::CharacterBase>& character);
    /// The registered characters that still live.
    [[nodiscard]] static std::vector<engine::Handle<Zuzeze::Character::CharacterBase>> Characters();
    /// Seconds left of the boost (charges for the guard boost).
    [[nodiscard]] static float GetBuffCurrentDuration(EBuffType type);

    /// Spends one charge of the guard boost; at none left the boost ends and
    /// the guard is dismissed.
    static void UseGuardCount();

    /// What GetBuffCurrentDuration answers for the kind from now on.
    static void SetBuffCurrentDurationForTests(EBuffType type, float seconds);

    BuffManager() = delete;
};

}  // namespace Zuzeze::Buff
