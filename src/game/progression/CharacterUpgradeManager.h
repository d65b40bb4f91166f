#pragma once
// The character upgrades, as far as the stage load uses them: the release of
// the upgrade panel. Upgrades come with the progression subsystem.

namespace Zuzeze::UI::Upgrade {

class CharacterUpgradeManager {
public:
    static void Release();
    CharacterUpgradeManager() = delete;
};

}  // namespace Zuzeze::UI::Upgrade
