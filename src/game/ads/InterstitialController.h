#pragma once
// The game's interstitial controller, as far as the game scene starts it.
// Its intervals come with ads and shop.

namespace Zuzeze::Shop {

class InterstitialController {
public:
    static void Initialize();
    InterstitialController() = delete;
};

}  // namespace Zuzeze::Shop
