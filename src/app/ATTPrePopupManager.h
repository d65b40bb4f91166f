#pragma once
// The screen shown before the platform's tracking-permission request: it
// explains in the device's language why to allow tracking and closes on its
// one button. The caller's callback runs exactly once per show: when the
// screen closes, or at once when it is not shown (already up, or no view).
// The view is made on the first show from "ATTPrePopup/ATTPrePopupView" and
// kept. Main thread only; state belongs to the current runtime.

#include <functional>

namespace Kavendro::Core::ATTPrePopup {

class ATTPrePopupManager {
public:
    static constexpr const char* VIEW_PREFAB_PATH = "ATTPrePopup/ATTPrePopupView";

    static void ShowPopup(std::function<void()> onHideCallback);
    /// Clears the flag only: the view and its callback stay as they are.
    static void Hide();
    [[nodiscard]] static bool IsVisiblePopup();

    ATTPrePopupManager() = delete;
};

}  // namespace Kavendro::Core::ATTPrePopup
