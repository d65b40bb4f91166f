/*
 * Shows the reward for an ended prison event and times the coin effect to its animation. Show
 * resets the view, picks the stage's icon and starts Co_UpdateIcon, which waits for the clear
 * animation, pauses, and then gives CoinHUD the point to spread from. Hide switches the object off
 * and runs the stored callback, but leaves the routine running; a new Show or on_destroy stops it.
 */
#include "game/ui/PrisonEventClearPopupView.h"

#include <string>
#include <utility>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "game/ui/CoinHUD.h"
#include "game/ui/UIManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::UI {

namespace {

// A UI rect's own position is preferred to the transform's, and an empty handle gives the origin.
[[nodiscard]] engine::Vector3 PositionOf(const engine::Handle<engine::GameObject>& t)
{
    if (!t) return {};
    if (const engine::UiRect* rect = t->get<engine::UiRect>()) return rect->position();
    return t->transform().position();
}

}  // namespace

void PrisonEventClearPopupView::on_create() { register_call("Hide", &PrisonEventClearPopupView::Hide); }

void PrisonEventClearPopupView::Show(Action onHide)
{
    Kavendro::Util::CallJournal::Record("PrisonEventClearPopupView.Show");
    _onHideCallback = std::move(onHide);
    _lockedButtons = false;
    if (_rtContents) _rtContents->set_anchored_position(_originAnchorPos);
    game_object().set_active(true);
    if (engine::Animator* own = game_object().get<engine::Animator>()) own->set_trigger(ANIM_RESET_TRIGGER);
    // Stages count from 1 and the icons from 0: with three icons, stage 3 uses index 2, while
    // stage 4 logs a warning and keeps the previous picture. Stage 0 stands for user data that is
    // not loaded and takes the same path.
    const int stage = Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::Stage() : 0;
    if (stage >= 1 && stage <= static_cast<int>(_iconSprites.size())) {
        SetIcon(_iconSprites[static_cast<std::size_t>(stage - 1)]);
    } else {
        engine::log(engine::LogType::Warning,
                    engine::compat::format("[PrisonEventClearPopupView.Show] no reward icon for stage {0}", stage));
    }
    // Stops the routine of an earlier Show, which would otherwise signal the coins a second time.
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coUpdateIcon);
    _coUpdateIcon = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_UpdateIcon(self<PrisonEventClearPopupView>()));
}

// Takes a handle instead of using `this`, because the view can be destroyed while the routine is
// suspended. The handle is tested again after each wait before it is used.
engine::Routine PrisonEventClearPopupView::Co_UpdateIcon(engine::Handle<PrisonEventClearPopupView> self)
{
    if (!self) co_return;
    CoinHUD::SetUseAbsorbFX(true, PositionOf(self->_reward));
    while (self) {
        const engine::Handle<engine::Animator>& animator = self->_popupAnimator;
        // Without an animator there is no state to wait for, so the routine goes straight on to
        // the coin delay.
        if (!animator) break;
        const engine::AnimatorStateInfo info = animator->current_state_info(0);
        if (info.is_name(CLEAR_STATE) && info.normalized_time >= CLEAR_DONE_TIME) break;
        co_await engine::next_frame();
    }
    if (!self) co_return;
    co_await engine::wait_seconds(COIN_DELAY);
    if (!self) co_return;
    if (engine::Animator* own = self->game_object().get<engine::Animator>()) own->set_trigger(ANIM_COIN_DONE_TRIGGER);
    if (CoinHUD* coins = CoinHUD::Focused()) coins->SetSpreadPoint_FromUI(PositionOf(self->_originCenter));
    self->_coUpdateIcon = {};
}

void PrisonEventClearPopupView::SetIcon(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (_icon && sprite) _icon->sprite = sprite;
}

engine::UiRect* PrisonEventClearPopupView::GetTargetPosition()
{
    if (!_targetPos) {
        if (UIManager* hud = UIManager::Instance()) {
            if (engine::UiRect* alert = hud->GetEventAlertPosition()) _targetPos = alert->self<engine::UiRect>();
        }
    }
    return _targetPos.get();
}

void PrisonEventClearPopupView::Hide() { _Hide(); }

void PrisonEventClearPopupView::_Hide()
{
    _lockedButtons = true;
    game_object().set_active(false);
    // The callback is moved out and the member emptied before the call. It therefore runs once,
    // and a callback that calls Show again can store a new one without losing it.
    Action hide = std::move(_onHideCallback);
    _onHideCallback = {};
    if (hide) hide();
}

void PrisonEventClearPopupView::on_destroy()
{
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coUpdateIcon);
    _coUpdateIcon = {};
}

void PrisonEventClearPopupView::visit_refs(engine::RefVisitor& v)
{
    PrisonEventNotifyPopupView_Base::visit_refs(v);
    v(_reward);
    v(_originCenter);
    v(_icon);
    v(_targetPos);
}

}  // namespace Zuzeze::UI
