#pragma once
// The follower-capacity counter, as far as the warden's train uses it yet:
// the screen positions its change effect starts from and its absorb switch.
// The counter itself comes with the HUD. State belongs to the current
// runtime.

#include "engine/math/Vector3.h"

namespace Zuzeze::UI {

class CapHUD {
public:
    /// Where the next capacity gain's icons start: set by the upgrade.
    [[nodiscard]] static engine::Vector3 UPGRADE_CAP_POS();
    static void SetUpgradeCapPos(engine::Vector3 pos);
    /// The default start: the screen centre until a counter starts.
    [[nodiscard]] static engine::Vector3 DEFAULT_CAP_POS();
    static void SetUseAbsorbFX(bool use);
    static void RefreshCapHUD();

    CapHUD() = delete;
};

}  // namespace Zuzeze::UI
