#pragma once
// The experience counter behind the level bar: it follows the stage's
// experience and hands every shown number to the level view
// (RefreshDoneCallback, with the level controller's lock flag). Its icons
// spread from the warden, a point found once per counter life.
//
// The static operations act on the focused counter and do nothing when
// none is enabled.

#include <functional>

#include "game/ui/CurrencyHUDBase.h"

namespace Zuzeze::UI {

class ExpHUD : public Kavendro::UI::CurrencyHUDBase {
public:
    using DoneCallback = std::function<void(float shown, bool isLock)>;

    /// To 0 at once: the level went up.
    static void RefreshExpHUD();
    /// Once per counter life: the spread point from the warden's position.
    static void RefreshSetSpreadPoint();
    static void Init(DoneCallback doneCallback);
    [[nodiscard]] static ExpHUD* Focused();
    [[nodiscard]] static bool IsInit();

    DoneCallback RefreshDoneCallback;

protected:
    void _OnDestroy() override;
    void _Start() override {}
    void _OnAbsorbParticle() override {}
    void PlayHaptic() override {}
    void RegistEvent(ValueCallback callback) override;
    void UnregistEvent(ValueCallback callback) override;
    void _ApplyValue_ForUI(int shown) override;
    [[nodiscard]] int GetCurrencyValue_FromUserData() override;
};

}  // namespace Zuzeze::UI
