#pragma once
// The character upgrades, as far as the stage load and the upgrade room use
// them: the release of the upgrade panel, the room that shows the red dot,
// the panel's opening and closing, and the cheapest current upgrade. The
// panel, the saved levels and the purchases come with the progression
// subsystem; until then each call is recorded and the cheapest upgrade is
// what a test scripts (0 otherwise). State belongs to the current runtime.

#include <cstdint>

#include "game/progression/ITargetRoomRedDot.h"

namespace Zuzeze::UI::Upgrade {

class CharacterUpgradeManager {
public:
    static void Release();
    /// The room that shows the red dot; null when none is set.
    static void TrySetUpgradeRoom(ITargetRoomRedDot* room);
    [[nodiscard]] static ITargetRoomRedDot* UpgradeRoom();
    static void Show();
    static void Hide(bool release);
    /// The lowest current upgrade cost; refreshes the upgrade markers.
    static std::int32_t GetCharacterUpgradeMinCost();

    static void SetCharacterUpgradeMinCostForTests(std::int32_t cost);

    CharacterUpgradeManager() = delete;
};

}  // namespace Zuzeze::UI::Upgrade
