#pragma once
// One popup per type, made on first use from the template "Popup/" + the
// type's name under the popup root, and kept (hidden) for the run; the root
// "PopupManager" survives scene loads. Only the operations the game scene's
// start uses exist yet. State belongs to the current runtime.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/ui/EPopupType.h"

namespace Zuzeze::UI {

class PopupManager {
public:
    static constexpr const char* ROOT_NAME = "PopupManager";
    static constexpr const char* PATH_PREFIX = "Popup/";

    static void Initialize();
    [[nodiscard]] static bool IsInitialized();
    /// The popup's object, made on first use; none, with an error line, when
    /// no template is at its path.
    static engine::Handle<engine::GameObject> GetPopup(EPopupType type);
    /// The popup's component T (an interface the view implements); none when
    /// the popup is missing or does not carry T.
    template <class T>
    static T* GetPopup(EPopupType type)
    {
        engine::Handle<engine::GameObject> popup = GetPopup(type);
        return popup ? popup->get<T>() : nullptr;
    }

    PopupManager() = delete;
};

}  // namespace Zuzeze::UI
