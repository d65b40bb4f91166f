#pragma once
// One floating boost icon of the HUD strip and its kinds: the money icon
// (button and picture per stage, the safe box at index 1), the vehicle icon
// (a picture per variant) and the VIP icon (time left and a bar).

#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "game/boosts/EPlatformType.h"

namespace Zuzeze::RV {

class RVIcon : public engine::Behaviour {
public:
    static constexpr float ANIM_HIDE_END_POINT = 0.95f;
    static constexpr float ANIM_STATE_CHECK_INTERVAL = 0.1f;
    static constexpr const char* APPEAR = "Appear";
    static constexpr const char* DISAPPEAR = "Disappear";
    [[nodiscard]] static int ANI_APPEAR();
    [[nodiscard]] static int ANI_DISAPPEAR();

    /// Hooks the button.
    void Init();
    void RegisterAction(std::function<void()> action) { _onBtnClick = std::move(action); }
    void UnRegisterAction() { _onBtnClick = nullptr; }
    /// Active at anchored y `targetPosY`, playing "Appear". A hide still
    /// running is stopped, so the icon stays up.
    void Show(float targetPosY);
    void SetPos(float targetPosY);
    /// Plays "Disappear" and deactivates at its end; at once when inactive.
    void Hide();
    void SetValueText(float rewardValue);
    void MoveDown(float moveDuration, const engine::AnimationCurve& moveCurve, float iconVerticalSpacing);
    void OnButtonClick();
    [[nodiscard]] bool IsShowing() const { return _isShowing; }
    [[nodiscard]] EPlatformType Type() const { return _type; }

    virtual void _Show() {}
    virtual void UpdateIcon(float /*data*/) {}
    virtual void SetSpriteByIdx(int /*idx*/) {}

    void visit_refs(engine::RefVisitor& v) override;

    // Editor fields.
    EPlatformType _type = EPlatformType::Unknown;
    engine::Handle<engine::UiRect> _rect;
    engine::Handle<engine::RichLabel> _tmpRewardValue;
    engine::Handle<engine::Animator> _amtContents;
    engine::Handle<engine::Button> _btnRv;

private:
    engine::Routine Co_Hide();
    engine::Routine Co_Move(float from, float to, float duration, engine::AnimationCurve curve);

    bool _isShowing = false;
    bool _hooked = false;
    engine::RoutineHandle _coMove;
    engine::RoutineHandle _coHide;
    std::function<void()> _onBtnClick;
};

class RVIcon_Money : public RVIcon {
public:
    void _Show() override;
    void SetSpriteByIdx(int idx) override;
    void SetIconSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void SetImgSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Image> _imgButton;
    std::vector<std::shared_ptr<engine::Sprite>> _spriteButton;
    std::vector<std::shared_ptr<engine::Sprite>> _spriteButton_safe;
    engine::Handle<engine::Image> _icon;
    std::vector<std::shared_ptr<engine::Sprite>> _spriteIcon;

private:
    int _lastSpriteIdx = 0;
};

class RVIcon_Vehicle : public RVIcon {
public:
    void SetSpriteByIdx(int idx) override;
    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Image> _icon;
    std::vector<std::shared_ptr<engine::Sprite>> _icons;
};

class RVIcon_Vip : public RVIcon {
public:
    /// "mm:ss" of the whole seconds left and the bar at data / the VIP pad time.
    void UpdateIcon(float data) override;
    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Image> _IMG_ProgressBar;
};

}  // namespace Zuzeze::RV
