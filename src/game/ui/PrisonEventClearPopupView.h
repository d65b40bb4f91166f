#pragma once
// The "cleared" view shown when the warden or the guard ends a prison event:
// the stage's reward icon, the cleared animation, and the reward coins
// spreading from the view to the coin counter (the money itself comes with
// the event's reward a moment later). Its routine runs on the stage host.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "game/ui/PrisonEventNotifyPopupView_Base.h"

namespace engine {
struct Sprite;
}

namespace Zuzeze::UI {

class PrisonEventClearPopupView : public PrisonEventNotifyPopupView_Base {
public:
    using Action = std::function<void()>;

    static inline const int ANIM_RESET_TRIGGER = engine::Animator::string_to_hash("reset");
    static inline const int ANIM_COIN_DONE_TRIGGER = engine::Animator::string_to_hash("effectDone");
    static inline const int ANIM_HIDE_TRIGGER = engine::Animator::string_to_hash("hide");
    static constexpr const char* CLEAR_STATE = "EventClear_1_step";
    static constexpr float CLEAR_DONE_TIME = 0.95f;
    static constexpr float COIN_DELAY = 3.0f;

    /// `onHide` runs once at the next hide.
    void Show(Action onHide);
    void Hide();
    /// The icon's picture; none leaves it as it is.
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);
    /// Unused by the code; free for the template's animation events.
    void UpdateIconValue() {}
    void DecreaseIconValue() {}
    engine::UiRect* GetTargetPosition();

    [[nodiscard]] bool IsIconRoutineRunning() const { return _coUpdateIcon.running(); }
    [[nodiscard]] bool LockedButtons() const { return _lockedButtons; }

    void on_create() override;
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::GameObject> _reward;
    engine::Handle<engine::GameObject> _originCenter;
    engine::Handle<engine::Image> _icon;
    /// One per stage, index stage - 1.
    std::vector<std::shared_ptr<engine::Sprite>> _iconSprites;

private:
    void _Hide();
    static engine::Routine Co_UpdateIcon(engine::Handle<PrisonEventClearPopupView> self);

    engine::Handle<engine::UiRect> _targetPos;
    Action _onHideCallback;
    bool _lockedButtons = false;
    engine::RoutineHandle _coUpdateIcon;
};

}  // namespace Zuzeze::UI
