#pragma once
// The money and capacity counters and the compass, as far as the game
// scene's start and stage load refresh them. Each refresh is recorded; the
// counters come with the HUD.

namespace Zuzeze::UI {

class CoinHUD {
public:
    static void RefreshCoinHUD();
    CoinHUD() = delete;
};

class CapHUD {
public:
    static void RefreshCapHUD();
    CapHUD() = delete;
};

}  // namespace Zuzeze::UI

namespace Zuzeze::UI::Navigation {

class Navigator {
public:
    /// Clears the off-screen indicators.
    static void Reset();
    Navigator() = delete;
};

}  // namespace Zuzeze::UI::Navigation
