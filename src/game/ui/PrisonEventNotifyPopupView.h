#pragma once
// The alert shown when a prison event starts; it hands the event on to the
// HUD's event-alert counter (+1 when shown, -1 when an event is done). The
// animation onto the alert button comes later; for now the counter rises
// at once.

#include <functional>

#include "uikit/UIBase.h"

namespace Zuzeze::UI {

class PrisonEventNotifyPopupView : public Kavendro::UIv2::UIBase {
public:
    using Action = std::function<void()>;

    /// `onHide` runs once at the next hide; the timer mark is for a break-out.
    void Show(Action onHide, bool isTimerIcon);
    void Hide();
    void UpdateIconValue();
    void DecreaseIconValue();
    [[nodiscard]] bool IsTimerIcon() const { return _isTimerIcon; }

private:
    Action _onHideCallback;
    bool _isTimerIcon = false;
};

}  // namespace Zuzeze::UI
