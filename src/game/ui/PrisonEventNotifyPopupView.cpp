/*
 * Announces a prison event, then sends the view's contents jumping to the HUD's alert button,
 * where the count goes up. Show stores the callback and sets the timer mark, and _Show starts
 * Co_UpdateIcon, which waits for the wobble animations and starts the jump. UpdateIconValue is the
 * common end: it raises the count and triggers the hide animation. _Hide switches the object off,
 * runs the callback and stops a routine that is still waiting.
 */
#include "game/ui/PrisonEventNotifyPopupView.h"

#include <utility>

#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/ui/UIManager.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::UI {

namespace {

// The state's name has to match as well as the time, since the normalized time of another state
// says nothing about this one. A missing animator counts as finished, so the waiting loops end
// instead of running forever.
[[nodiscard]] bool PlayedTo(const engine::Handle<engine::Animator>& animator, const char* state, float time)
{
    if (!animator) return true;
    const engine::AnimatorStateInfo info = animator->current_state_info(0);
    return info.is_name(state) && info.normalized_time >= time;
}

}  // namespace

void PrisonEventNotifyPopupView::on_create() { register_call("Hide", &PrisonEventNotifyPopupView::Hide); }

void PrisonEventNotifyPopupView::Show(Action onHide, bool isTimerIcon)
{
    Kavendro::Util::CallJournal::Record("PrisonEventNotifyPopupView.Show", isTimerIcon ? "True" : "False");
    _onHideCallback = std::move(onHide);
    if (_img_timerMark) _img_timerMark->set_active(isTimerIcon);
    _Show();
}

void PrisonEventNotifyPopupView::_Show()
{
    _lockedButtons = false;
    if (_rtContents) _rtContents->set_anchored_position(_originAnchorPos);
    game_object().set_active(true);
    anim = game_object().get<engine::Animator>() != nullptr ? game_object().get<engine::Animator>()->self<engine::Animator>()
                                                          : engine::Handle<engine::Animator>{};
    if (anim) {
        anim->set_trigger(ANIM_RESET_TRIGGER);
        if (IsTimerIcon()) anim->set_bool(ANIM_TIMER_TRIGGER, true);
    }
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::ActivePrisonEvent);
    // Called for its side effect: it fills _targetPos, which the routine reads when it starts the
    // jump.
    GetTargetPosition();
    // The running routine adds only one to the count, for the first event. The second is counted
    // here at once, so two events in quick succession still raise it by two, with a single jump.
    if (_coUpdateIcon.running()) {
        // A second event while the first one's jump is still to come.
        UpdateIconValue();
        return;
    }
    _coUpdateIcon = start_routine(Co_UpdateIcon(self<PrisonEventNotifyPopupView>()));
}

engine::Routine PrisonEventNotifyPopupView::Co_UpdateIcon(engine::Handle<PrisonEventNotifyPopupView> self)
{
    while (self && !PlayedTo(self->_popupAnimator, WOBBLE_MARK_STATE, WOBBLE_DONE_TIME)) {
        co_await engine::next_frame();
    }
    if (!self) co_return;
    // An event with a timer plays a second wobble, and the jump has to wait for that one too.
    if (self->IsTimerIcon()) {
        co_await engine::end_of_frame();
        while (self && !(self->IsTimerIcon() && PlayedTo(self->_popupAnimator, WOBBLE_TIMER_STATE, WOBBLE_DONE_TIME))) {
            co_await engine::next_frame();
        }
        if (!self) co_return;
    }
    const engine::Handle<engine::GameObject> contents =
        self->_rtContents ? self->_rtContents->game_object_handle() : self->game_object_handle();
    const engine::Handle<engine::GameObject> target =
        self->_targetPos ? self->_targetPos->game_object_handle() : engine::Handle<engine::GameObject>{};
    // Holds a handle and tests it, because the jump calls this later, when the view may already be
    // gone.
    const auto done = [self] {
        if (self) self->UpdateIconValue();
    };
    if (target) {
        Zuzeze::Util::Tween::Jump(contents, target, JUMP_DISTANCE, JUMP_HEIGHT, JUMP_TIME,
                                  Zuzeze::Util::Tween::ECurveType::EaseIn, done);
    } else {
        // Without the HUD's button there is nothing to land on; the count still rises.
        done();
    }
    // Cleared when the jump starts, not when it lands. A Show during the flight therefore finds no
    // running routine and starts its own.
    self->_coUpdateIcon = {};
    if (self->_popupAnimator) self->_popupAnimator->set_bool(ANIM_TIMER_TRIGGER, false);
}

engine::UiRect* PrisonEventNotifyPopupView::GetTargetPosition()
{
    // The button is looked up once and kept. While the HUD or its button is missing the handle
    // stays empty, and the next call tries again.
    if (!_targetPos) {
        if (UIManager* hud = UIManager::Instance()) {
            if (engine::UiRect* alert = hud->GetEventAlertPosition()) _targetPos = alert->self<engine::UiRect>();
        }
    }
    return _targetPos.get();
}

void PrisonEventNotifyPopupView::Hide() { _Hide(); }

void PrisonEventNotifyPopupView::_Hide()
{
    _lockedButtons = true;
    game_object().set_active(false);
    Action hide = std::move(_onHideCallback);
    _onHideCallback = {};
    if (hide) hide();
    if (_coUpdateIcon.running()) stop_routine(_coUpdateIcon);
    _coUpdateIcon = {};
}

void PrisonEventNotifyPopupView::UpdateIconValue()
{
    if (UIManager* hud = UIManager::Instance()) hud->AddEventAlertCount(1);
    // The trigger also fires when there is no HUD to count on, so the view's hide animation does
    // not depend on it.
    if (_popupAnimator) _popupAnimator->set_trigger(ANIM_HIDE_TRIGGER);
}

void PrisonEventNotifyPopupView::DecreaseIconValue()
{
    // The counterpart of UpdateIconValue for the count alone: it takes one off and leaves the view
    // and its animation untouched.
    Kavendro::Util::CallJournal::Record("PrisonEventNotifyPopupView.DecreaseIconValue");
    if (UIManager* hud = UIManager::Instance()) hud->AddEventAlertCount(-1);
}

void PrisonEventNotifyPopupView::visit_refs(engine::RefVisitor& v)
{
    PrisonEventNotifyPopupView_Base::visit_refs(v);
    v(_targetPos);
    v(anim);
}

}  // namespace Zuzeze::UI
