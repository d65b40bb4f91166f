/*
 * Runs a boost icon's appearance, vertical moves, texts and clicks. Show and Hide work against
 * each other through _coHide, and MoveDown replaces a move in progress through _coMove. The kinds
 * fill in the virtual hooks: _Show runs on every Show, while SetSpriteByIdx and UpdateIcon change
 * the picture or time. Editor handles are mostly checked before use, so an icon may lack some
 * parts.
 */
#include "game/boosts/RVIcon.h"

#include <string>
#include <utility>

#include "data/save/UserData.h"
#include "engine/compat/Format.h"
#include "framework/util/CoroutineUtil.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/ViewUtil.h"
#include "game/world/sound/SoundManager.h"

namespace Zuzeze::RV {

namespace {

/// The entry at `index`, or null outside the list.
std::shared_ptr<engine::Sprite> At(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int index)
{
    // A bad index yields null, so callers clear the picture instead of reading past the list.
    if (index < 0 || index >= static_cast<int>(sprites.size())) {
        return nullptr;
    }
    return sprites[static_cast<std::size_t>(index)];
}

// Stages count from 1 and sprite lists from 0: stage 1 uses entry 0.
int StageIndex() { return Zuzeze::Data::UserData::Stage() - 1; }

}  // namespace

int RVIcon::ANI_APPEAR()
{
    static const int hash = engine::Animator::string_to_hash(APPEAR);
    return hash;
}

int RVIcon::ANI_DISAPPEAR()
{
    static const int hash = engine::Animator::string_to_hash(DISAPPEAR);
    return hash;
}

void RVIcon::Init()
{
    // The flag keeps a second Init from adding a second listener, which would fire the action
    // twice per click.
    if (_hooked || !_btnRv) {
        return;
    }
    _btnRv->on_click.add([this] { OnButtonClick(); });
    _hooked = true;
}

void RVIcon::Show(float targetPosY)
{
    // The pending hide must end first, or it would deactivate the icon again after this call.
    if (_coHide.running()) {
        engine::stop(_coHide);
        _coHide = {};
    }
    _Show();
    game_object().set_active(true);
    SetPos(targetPosY);
    if (_amtContents) {
        _amtContents->play(APPEAR);
    }
    _isShowing = true;
}

void RVIcon::SetPos(float targetPosY)
{
    if (_rect) {
        _rect->set_anchored_position({_rect->anchored_position().x, targetPosY});
    }
}

void RVIcon::Hide()
{
    // The fade is a routine on this object, so it is used only while the object is active. A
    // repeated Hide lets the running fade finish.
    if (game_object().active_in_hierarchy()) {
        if (!_coHide.running()) {
            _coHide = engine::start(*this, Co_Hide());
        }
        return;
    }
    game_object().set_active(false);
    _isShowing = false;
}

engine::Routine RVIcon::Co_Hide()
{
    if (_amtContents) {
        _amtContents->play(DISAPPEAR);
    }
    // The frame's wait lets the animator enter the new state; read earlier, the time could belong
    // to the state before it.
    co_await engine::next_frame();
    // Checked every 0.1 s until 95% of the state has played. Without an animator the icon goes
    // away after one frame.
    while (_amtContents && _amtContents->current_state_info(0).normalized_time <= ANIM_HIDE_END_POINT) {
        engine::Routine wait = Kavendro::Util::CoroutineUtil::WaitForSeconds(ANIM_STATE_CHECK_INTERVAL);
        co_await wait;
    }
    game_object().set_active(false);
    _isShowing = false;
}

void RVIcon::SetValueText(float rewardValue)
{
    if (_tmpRewardValue) {
        _tmpRewardValue->set_text(ViewUtil::ConvertText(_type, rewardValue).value_or(std::string()));
    }
}

void RVIcon::MoveDown(float moveDuration, const engine::AnimationCurve& moveCurve, float iconVerticalSpacing)
{
    if (!_rect) {
        return;
    }
    if (_coMove.running()) {
        engine::stop(_coMove);
    }
    // The target is measured from the present height: 100 with a spacing of 80 ends at 20. After
    // an interrupted move it counts from where the icon stopped.
    const float from = _rect->anchored_position().y;
    _coMove = engine::start(*this, Co_Move(from, from - iconVerticalSpacing, moveDuration, moveCurve));
}

engine::Routine RVIcon::Co_Move(float from, float to, float duration, engine::AnimationCurve curve)
{
    float t = 0.0f;
    while (t <= duration) {
        // A zero duration gives k = 1 at once and avoids dividing by zero.
        const float k = duration > 0.0f ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
        SetPos(from + (to - from) * curve.evaluate(k));
        co_await engine::next_frame();
        t += engine::time::delta_time();
    }
    // Lands exactly on the target, whatever the curve's last value was.
    SetPos(to);
    _coMove = {};
}

void RVIcon::OnButtonClick()
{
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Click_Button, 1.0f, 1.0f);
    if (_onBtnClick) {
        _onBtnClick();
    }
}

void RVIcon::visit_refs(engine::RefVisitor& v)
{
    v(_rect);
    v(_tmpRewardValue);
    v(_amtContents);
    v(_btnRv);
}

// Restores the last button variant and the stage's icon, so sprites set through SetIconSprite or
// SetImgSprite last only until the next Show.
void RVIcon_Money::_Show()
{
    SetSpriteByIdx(_lastSpriteIdx);
    if (_icon) {
        _icon->sprite = At(_spriteIcon, StageIndex());
    }
}

void RVIcon_Money::SetSpriteByIdx(int idx)
{
    if (_imgButton) {
        // Index 1 picks the safe list and any other value the normal one; the stage then picks the
        // entry.
        _imgButton->sprite = At(idx == 1 ? _spriteButton_safe : _spriteButton, StageIndex());
    }
    _lastSpriteIdx = idx;
}

void RVIcon_Money::SetIconSprite(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (_icon) {
        _icon->sprite = sprite;
    }
}

void RVIcon_Money::SetImgSprite(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (_imgButton) {
        _imgButton->sprite = sprite;
    }
}

void RVIcon_Money::visit_refs(engine::RefVisitor& v)
{
    RVIcon::visit_refs(v);
    v(_imgButton);
    v(_icon);
}

void RVIcon_Vehicle::SetSpriteByIdx(int idx)
{
    if (_icon) {
        _icon->sprite = At(_icons, idx);
    }
}

void RVIcon_Vehicle::visit_refs(engine::RefVisitor& v)
{
    RVIcon::visit_refs(v);
    v(_icon);
}

void RVIcon_Vip::UpdateIcon(float data)
{
    // The text drops fractions while the bar keeps them: 125.7 shows 02:05, and 30 of a full 120
    // fills 0.25.
    const int s = static_cast<int>(data);
    if (_tmpRewardValue) {
        _tmpRewardValue->set_text(engine::compat::format("{0:00}:{1:00}", s / 60, s % 60));
    }
    if (_IMG_ProgressBar) {
        const float full = CachedVariables::VIP_PRISONER_DURATION_S();
        _IMG_ProgressBar->set_fill_amount(full > 0.0f ? data / full : 0.0f);
    }
}

void RVIcon_Vip::visit_refs(engine::RefVisitor& v)
{
    RVIcon::visit_refs(v);
    v(_IMG_ProgressBar);
}

}  // namespace Zuzeze::RV
