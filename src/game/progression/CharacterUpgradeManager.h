#pragma once
// The character upgrades, as far as the stage load, the warden and the
// upgrade room use them: the release of the upgrade panel, the registration
// of a character, the ability value of a kind's upgrade level, the room that
// shows the red dot, the panel's opening and closing, and the cheapest
// current upgrade. The panel, the saved levels and the purchases come with
// the progression subsystem; until then each call is recorded, every kind
// stands at its first level (the value of the stage's first sheet row, or a
// test's scripted value) and the cheapest upgrade is what a test scripts (0
// otherwise). State belongs to the current runtime.

#include <cstdint>

#include "data/sheets/ECharacterType.h"
#include "engine/Handle.h"
#include "game/progression/CharacterSheetData.h"
#include "game/progression/ITargetRoomRedDot.h"
#include "game/progression/UpgradeCharacter.h"

namespace Zuzeze::Character {
class CharacterBase;
}

namespace Zuzeze::UI::Upgrade {

class CharacterUpgradeManager {
public:
    static void Release();
    /// Registers the character under its kind (each character once).
    static void AddCharacter(const engine::Handle<Zuzeze::Character::CharacterBase>& character);
    /// Whether any staff kind (Jailer, Miner, RestaurantStaff, Trainer,
    /// Doctor, Visit) has a registered character that still exists.
    [[nodiscard]] static bool HasWorkers();
    /// The registered characters of a kind; empty for none.
    [[nodiscard]] static const UpgradeCharacter& Characters(Kavendro::Statics::ECharacterType type);
    /// Move speed for Speed, train capacity for Capacity. Before the records
    /// are loaded, the plain first-level value.
    [[nodiscard]] static float SetCharacterAbility(Kavendro::Statics::ECharacterType type, EUpgradeType upgradeType);
    /// The room that shows the red dot; null when none is set.
    static void TrySetUpgradeRoom(ITargetRoomRedDot* room);
    [[nodiscard]] static ITargetRoomRedDot* UpgradeRoom();
    static void Show();
    static void Hide(bool release);
    /// The lowest current upgrade cost; refreshes the upgrade markers.
    static std::int32_t GetCharacterUpgradeMinCost();

    static void SetCharacterAbilityForTests(Kavendro::Statics::ECharacterType type, EUpgradeType upgradeType,
                                            float value);
    static void SetCharacterUpgradeMinCostForTests(std::int32_t cost);

    CharacterUpgradeManager() = delete;
};

}  // namespace Zuzeze::UI::Upgrade
