#pragma once
// The alert shown when a prison event starts. It wobbles its warning mark
// (and, for a break-out, its timer mark), then jumps its content onto the
// HUD's event-alert button and raises that button's counter; the manager
// lowers the counter when an event is done. A second event while the first
// one's jump is still to come raises the counter at once.
//
// The icon routine runs on the popup itself and stops when it hides.

#include <functional>

#include "engine/Routine.h"
#include "engine/ui/UiRect.h"
#include "game/ui/PrisonEventNotifyPopupView_Base.h"

namespace Zuzeze::UI {

class PrisonEventNotifyPopupView : public PrisonEventNotifyPopupView_Base {
public:
    using Action = std::function<void()>;

    static inline const int ANIM_RESET_TRIGGER = engine::Animator::string_to_hash("reset");
    static inline const int ANIM_HIDE_TRIGGER = engine::Animator::string_to_hash("hide");
    static inline const int ANIM_TIMER_TRIGGER = engine::Animator::string_to_hash("IsPrisonBreak");
    static constexpr const char* WOBBLE_MARK_STATE = "WobbleMark";
    static constexpr const char* WOBBLE_TIMER_STATE = "WobbleTimer";
    static constexpr float WOBBLE_DONE_TIME = 0.95f;
    static constexpr float JUMP_DISTANCE = 20.0f;
    static constexpr float JUMP_HEIGHT = 50.0f;
    static constexpr float JUMP_TIME = 0.35f;
    static constexpr float EVENT_ALERT_ANIM_TIME = 0.5f;

    /// `onHide` runs once at the next hide; the timer mark is for a break-out.
    void Show(Action onHide, bool isTimerIcon);
    void Hide();
    /// The alert counter +1 and the popup's "hide".
    void UpdateIconValue();
    /// The alert counter -1.
    void DecreaseIconValue();
    /// The HUD's event-alert rectangle, taken on the first call.
    engine::UiRect* GetTargetPosition();

    [[nodiscard]] bool IsTimerIcon() const { return _img_timerMark && _img_timerMark->active_self(); }
    [[nodiscard]] bool IsIconRoutineRunning() const { return _coUpdateIcon.running(); }
    [[nodiscard]] bool LockedButtons() const { return _lockedButtons; }

    void on_create() override;
    void visit_refs(engine::RefVisitor& v) override;

private:
    void _Show();
    void _Hide();
    static engine::Routine Co_UpdateIcon(engine::Handle<PrisonEventNotifyPopupView> self);

    engine::Handle<engine::UiRect> _targetPos;
    Action _onHideCallback;
    bool _lockedButtons = false;
    engine::RoutineHandle _coUpdateIcon;
    engine::Handle<engine::Animator> anim;
};

}  // namespace Zuzeze::UI
