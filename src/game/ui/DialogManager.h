#pragma once
// The story dialogs, as far as the game scene's start uses them: Init, and
// IsDone, which reads true while no dialog is open. Showing dialogs comes
// with the HUD. State belongs to the current runtime.

namespace Zuzeze::UI {

class DialogManager {
public:
    static void Init();
    [[nodiscard]] static bool IsInited();
    /// No dialog is open (none can be opened yet).
    [[nodiscard]] static bool IsDone();

    DialogManager() = delete;
};

}  // namespace Zuzeze::UI
