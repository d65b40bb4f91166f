#pragma once
// The money counter, as far as the game scene's start and stage load
// refresh it. The counter comes with the HUD.

namespace Zuzeze::UI {

class CoinHUD {
public:
    static void RefreshCoinHUD();
    CoinHUD() = delete;
};

}  // namespace Zuzeze::UI
