#pragma once
// The story dialogs: the fixed texts and the one dialog view, made from
// "Dialog/WorldDialogView" at Init. While a fixed dialog is shown the camera
// looks at the stage's opening position; IsDone is false from the request
// until the player closes the dialog, and callers wait for it. State
// belongs to the current runtime.

#include <functional>
#include <string>

#include "engine/Handle.h"

namespace Zuzeze::UI {

class DialogView;

class DialogManager {
public:
    enum class BasicDialog : int {
        None = 0,
        NewStage_2 = 1,
        NewStage_3 = 2,
        NewStage_4 = 3,
        NewStage_5 = 4,
        FirstOpenWorldMap = 5,
        FirstAppOpen = 6,
        Max = 7,
    };

    static constexpr const char* VIEW_PATH = "Dialog/WorldDialogView";
    static constexpr const char* VIEW_NAME = "WorldDialogView";

    /// Makes the view when there is none, fills the texts, resets the view.
    static void Init();
    [[nodiscard]] static bool IsInited();
    /// No fixed dialog waits to be closed.
    [[nodiscard]] static bool IsDone();
    /// A fixed dialog: IsDone false at once. Closing it runs `doneCallback`,
    /// sends the camera back to the warden and makes IsDone true. A kind
    /// without a text shows nothing: IsDone turns true again and
    /// `doneCallback` runs at once, so a caller waiting for IsDone goes on.
    /// `delay` is not used.
    static void ShowDialog(BasicDialog basicDialog, std::function<void()> doneCallback = {}, float delay = 0.0f);
    /// A free text in the view, without a callback; IsDone and the camera
    /// are not touched. `delay` is not used.
    static void ShowDialog(const std::string& text, float delay);
    /// IsDone true and the view hidden. `text` is not used.
    static void HideDialog(const std::string& text = {});
    /// The fixed text of a kind; empty for one without a text.
    [[nodiscard]] static std::string DialogText(BasicDialog basicDialog);
    [[nodiscard]] static engine::Handle<DialogView> View();

    DialogManager() = delete;
};

}  // namespace Zuzeze::UI
