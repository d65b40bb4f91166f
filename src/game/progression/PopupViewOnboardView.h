#pragma once
// The hand that points at a control inside a popup (the world map's pins,
// the stage info popup's buttons). There is one hand; PopupViewOnboardManager
// owns it. A show takes effect 0.08 s later, so a hide within that time wins.

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "uikit/UIBase.h"

namespace engine {
class UiRect;
}

namespace Zuzeze::Onboard {

class PopupViewOnboardView : public Kavendro::UIv2::UIBase {
public:
    static constexpr float ActiveWaitTime = 0.08f;

    /// The hand takes the target's world position.
    void SetTarget(const engine::UiRect& target);
    /// The hand shows after ActiveWaitTime unless hidden meanwhile.
    void Show();
    /// The hand inactive at once.
    void Hide();

    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool IsHandShown() const;

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::UiRect> _2d_Arrow;

private:
    engine::Routine Co_Show();

    bool _isActive = false;
    engine::RoutineHandle _coShow;
};

}  // namespace Zuzeze::Onboard
