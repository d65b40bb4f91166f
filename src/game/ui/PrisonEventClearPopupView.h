#pragma once
// The "cleared" view shown when the warden or the guard ends a prison event.
// Its animation and the reward coins' flight come later.

#include <functional>

#include "uikit/UIBase.h"

namespace Zuzeze::UI {

class PrisonEventClearPopupView : public Kavendro::UIv2::UIBase {
public:
    using Action = std::function<void()>;

    void Show(Action onHide);
    void Hide();

private:
    Action _onHideCallback;
};

}  // namespace Zuzeze::UI
