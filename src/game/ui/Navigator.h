#pragma once
// The compass and its off-screen indicators, as far as the game scene's
// stage load and the HUD's compass button use them. Each call is recorded;
// the compass comes with its own work.

namespace Zuzeze::UI::Navigation {

class Navigator {
public:
    /// Clears the off-screen indicators.
    static void Reset();
    /// The compass button: a camera fly-to of the most useful target.
    static void OnPlayNavigate();
    Navigator() = delete;
};

}  // namespace Zuzeze::UI::Navigation
