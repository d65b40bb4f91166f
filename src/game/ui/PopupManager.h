#pragma once
// At most one popup per kind, made from "Popup/" + the kind's name under the
// HUD root the first time it is needed, and kept for the run; Pop shows it,
// Push hides it. There is no stack: showing one popup hides no other.
// State belongs to the current runtime.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Runtime.h"
#include "game/ui/EPopupType.h"
#include "game/ui/PopupBase.h"

namespace Zuzeze::UI::Popup {

class PopupManager {
public:
    static constexpr const char* PATH_PREFIX = "Popup/";
    static constexpr const char* NO_POPUP = "{0}의 팝업이 없습니다";
    static constexpr const char* NO_COMPONENT = "T 컴포넌트가 없습니다";

    /// Makes the settings popup (again, when it was made before).
    static void Initialize();
    /// Makes the popup when missing, then shows it.
    static void Pop(EPopupType type);
    /// Hides the popup; an error line when it was never made.
    static void Push(EPopupType type);
    /// Hides every popup made so far, in kind order.
    static void AllPushPopup();
    /// The popup, made when missing; null when its template is missing.
    static PopupBase* GetPopup(EPopupType type);
    /// The popup's component T (an interface it implements), the popup made
    /// when missing; null, with NO_COMPONENT, when it has no T.
    template <class T>
    static T* GetPopup(EPopupType type)
    {
        PopupBase* popup = GetPopup(type);
        T* component = popup != nullptr ? popup->game_object().get<T>() : nullptr;
        if (component == nullptr) {
            engine::log(engine::LogType::Error, NO_COMPONENT);
        }
        return component;
    }
    /// The popup when it has been made; null otherwise (nothing is made).
    [[nodiscard]] static PopupBase* Find(EPopupType type);

    PopupManager() = delete;

private:
    static void GeneratePopup(EPopupType type);
};

}  // namespace Zuzeze::UI::Popup
