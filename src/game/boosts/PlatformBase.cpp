/*
 * Turns trigger contacts into one interaction per visit and plays the pad's show and hide clips.
 * Show makes the pad visible, the first accepted stay with the screen released starts the timer,
 * and later stays fill the gauge until _onInteract runs. Hide stops this at once, but the hide
 * callback and the return to the pool wait for the clip to end.
 */
#include "game/boosts/PlatformBase.h"

#include <string>
#include <utility>

#include "app/LogClassPrinter.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/ui/Input.h"
#include "engine/world/Collider.h"
#include "framework/pool/IPoolBase.h"
#include "framework/util/BehaviourExtensions.h"
#include "game/boosts/AnimationExtensions.h"

namespace Zuzeze::RV {

namespace {

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("PlatformBase", "#684579");
    return printer;
}

}  // namespace

void PlatformBase::Init(std::function<void()> onInteract, std::function<void()> onHide)
{
    _onInteract = std::move(onInteract);
    _onHide = std::move(onHide);
}

void PlatformBase::OnGet()
{
    ResetInteraction();
    game_object().set_active(true);
}

void PlatformBase::OnReturn() { game_object().set_active(false); }

void PlatformBase::Show(engine::Vector3 position)
{
    Refresh();
    transform().set_position(position);
    ResetInteraction();
    _isVisible = true;
    Kavendro::Util::BehaviourExtensions::SwapCoroutine(
        *this, _coAnimate, AnimationExtensions::Co_Play(_animation, std::string(ANI_SHOW), {}));
}

void PlatformBase::Hide() { Hide(false); }

// Both flags drop before the clip starts, so on_trigger_stay ignores anyone still on the pad while
// it animates out.
void PlatformBase::Hide(bool /*isRewarded*/)
{
    _isVisible = false;
    _isReadyInteract = false;
    const engine::Handle<PlatformBase> self = this->self<PlatformBase>();
    Kavendro::Util::BehaviourExtensions::SwapCoroutine(
        *this, _coAnimate, AnimationExtensions::Co_Play(_animation, std::string(ANI_HIDE), [self] {
            PlatformBase* pad = self.get();
            if (pad == nullptr) {
                return;
            }
            if (pad->_onHide) {
                pad->_onHide();
            }
            // Returning to the pool comes last, after the hide callback has run; a pad without a
            // pool just stays where it is.
            if (pad->_ownPool != nullptr) {
                pad->_ownPool->Return(pad);
            }
        }));
}

bool PlatformBase::IsTarget(const engine::Collider& other) const { return _targetMask.has_layer(other.layer()); }

void PlatformBase::ResetInteraction()
{
    _isReadyInteract = false;
    _isInteracted = false;
    SetGauge(0.0f);
}

void PlatformBase::SetGauge(float value)
{
    if (engine::Image* gauge = _imgProgress.get()) {
        gauge->set_fill_amount(value);
    }
}

// A new entry allows another interaction; leaving the pad does not clear _isInteracted.
void PlatformBase::on_trigger_enter(engine::Collider& other)
{
    if (IsTarget(other)) {
        _isInteracted = false;
    }
}

void PlatformBase::on_trigger_stay(engine::Collider& other)
{
    if (!IsTarget(other) || _isInteracted || !_isVisible) {
        return;
    }
    const float now = engine::time::time();
    if (!_isReadyInteract) {
        // The pointer is checked only until the timer starts; a touch after that doesn't stop the
        // gauge.
        if (engine::Input::primary_pointer_held()) {
            Printer().Log("OnTriggerStay", "터치중임");
            return;
        }
        Printer().Log("OnTriggerStay", "터치중이 아님");
        _enterTime = now;
        _isReadyInteract = true;
        return;
    }
    const float elapsed = now - _enterTime;
    // With 0.5 seconds and a start at 10.0, the gauge shows 0.5 at 10.25 and is full at 10.5; the
    // interaction comes at the first stay after that, as the comparison is strict. A duration of
    // zero shows a full gauge instead of dividing.
    SetGauge(_interactDuration > 0.0f ? elapsed / _interactDuration : 1.0f);
    if (elapsed > _interactDuration) {
        // The flags change before the callback, so whatever it asks of the pad already sees the
        // interaction as done.
        _isReadyInteract = false;
        _isInteracted = true;
        if (_onInteract) {
            _onInteract();
        }
    }
}

void PlatformBase::on_trigger_exit(engine::Collider& other)
{
    if (!IsTarget(other)) {
        return;
    }
    _isReadyInteract = false;
    SetGauge(0.0f);
}

void PlatformBase::visit_refs(engine::RefVisitor& v)
{
    v(_animation);
    v(_imgProgress);
}

}  // namespace Zuzeze::RV
