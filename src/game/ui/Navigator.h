#pragma once
// The compass and its off-screen indicators, as far as the game scene's
// stage load, the HUD's compass button and the purchase loop use them: the
// reset and the targets of each kind. The compass pointer comes with its own
// work; the reset is recorded. The compass holds its targets by pointer: a
// target unregisters before it dies. State belongs to the current runtime.

#include <vector>

#include "game/ui/INavigatable.h"

namespace Zuzeze::UI::Navigation {

class Navigator {
public:
    /// Clears the off-screen indicators.
    static void Reset();
    /// Adds the target to its kind's list unless it is there.
    static void RegistNavigator(ENaviType type, INavigatable* target);
    static void UnregistNavigator(ENaviType type, INavigatable* target);
    [[nodiscard]] static std::vector<INavigatable*> Targets(ENaviType type);
    /// The compass button: a camera fly-to of the most useful target.
    static void OnPlayNavigate();
    Navigator() = delete;
};

}  // namespace Zuzeze::UI::Navigation
