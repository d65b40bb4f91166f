#pragma once
// The onboarding guide, as far as the game scene and the stage root use it:
// its start and release, and the guide text. Steps and marks come with the
// progression subsystem. State belongs to the current runtime.

#include <string>

namespace Zuzeze::Onboard {

class OnBoardManager {
public:
    static void Initialize();
    static void Release();
    static void ShowText(const std::string& text);
    /// The last text shown; "" when none.
    [[nodiscard]] static const std::string& CurrentText();
    /// Shows or hides the onboarding text view.
    static void SetActiveTextView(bool active);
    [[nodiscard]] static bool IsTextViewActive();

    OnBoardManager() = delete;
};

class PopupViewOnboardManager {
public:
    static void Initialize();
    PopupViewOnboardManager() = delete;
};

}  // namespace Zuzeze::Onboard
