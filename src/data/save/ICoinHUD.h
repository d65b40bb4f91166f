#pragma once
// What the save records need of the HUD's coin display, which lives above
// them. The HUD registers its adapter while a coin display has the focus and
// clears it when none has; with nothing registered the calls are skipped,
// as the display's own operations do nothing without a focused display.

namespace Zuzeze::Data {

class ICoinHUD {
public:
    virtual ~ICoinHUD() = default;

    virtual void SetUseAbsorbFX(bool on) = 0;
    virtual void SetValueCoinHUD(int value) = 0;
    /// Shows the coin icon of `stage`.
    virtual void SetIconCoinHUD(int stage) = 0;
    /// From the current stage's money.
    virtual void RefreshCoinHUD() = 0;

    /// Not owned; the registrant clears it (null) before the display goes away.
    static void Register(ICoinHUD* hud);
    [[nodiscard]] static ICoinHUD* Registered();
};

}  // namespace Zuzeze::Data
