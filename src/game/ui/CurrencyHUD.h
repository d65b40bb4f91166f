#pragma once
// The money and capacity counters and the compass, as far as the game
// scene's start and stage load refresh them and the purchase loop registers
// its compass targets. Each refresh is recorded; the counters and the compass
// pointer come with the HUD. The compass holds its targets by pointer: a
// target unregisters before it dies. State belongs to the current runtime.

#include <vector>

#include "game/ui/INavigatable.h"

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
    /// Adds the target to its kind's list unless it is there.
    static void RegistNavigator(ENaviType type, INavigatable* target);
    static void UnregistNavigator(ENaviType type, INavigatable* target);
    [[nodiscard]] static std::vector<INavigatable*> Targets(ENaviType type);
    Navigator() = delete;
};

}  // namespace Zuzeze::UI::Navigation
