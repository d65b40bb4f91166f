/*
 * Checks the _animator handle before each use, so callers can drive a prisoner without one:
 * setters then do nothing and queries give 0 or false. The `hash` arguments are parameter names,
 * passed on as they are.
 */
#include "game/characters/looks/PrisonerAnimator.h"

#include "game/characters/looks/PrisonerAnimations.h"

namespace Zuzeze::Prisoner {

void PrisonerAnimator::SetAnimatorParam_Int(const std::string& hash, int param)
{
    if (_animator) _animator->set_int(hash, param);
}

void PrisonerAnimator::AnimatorSetBool(const std::string& hash, bool isActive)
{
    if (_animator) _animator->set_bool(hash, isActive);
}

void PrisonerAnimator::SetAnimatorParam_Float(const std::string& hash, float param)
{
    if (_animator) _animator->set_float(hash, param);
}

void PrisonerAnimator::AnimatorSetTrigger(const std::string& hash)
{
    if (_animator) _animator->set_trigger(hash);
}

bool PrisonerAnimator::SetAnimatorController(const std::string& controller)
{
    // False has two causes: no animator, or a controller that did not load.
    return _animator && _animator->load_controller(controller);
}

void PrisonerAnimator::SetAnimatorLayerWeight(float weight)
{
    // Index 1 needs at least two layers; with a single layer the call changes nothing.
    if (_animator && _animator->layer_count() > PrisonerAnimations::DefaultAni::UPPER_LAYER) {
        _animator->set_layer_weight(PrisonerAnimations::DefaultAni::UPPER_LAYER, weight);
    }
}

void PrisonerAnimator::SetAnimatorSpeed(float value)
{
    if (_animator) _animator->speed = value;
}

void PrisonerAnimator::ResetAnimator()
{
    if (!_animator) return;
    // The controller goes first, so that the rebind works on the default one's parameters.
    SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
    _animator->rebind();
}

float PrisonerAnimator::GetAnimatorStateInfo_NomalizedTime() const
{
    return _animator ? _animator->current_state_info(0).normalized_time : 0.0f;
}

bool PrisonerAnimator::IsAnimatorValueEqual(const std::string& hash, int value) const
{
    // Without an animator this is false even for value 0.
    return _animator && _animator->get_int(hash) == value;
}

bool PrisonerAnimator::IsAnimatorBoolean(const std::string& hash) const
{
    return _animator && _animator->get_bool(hash);
}

}  // namespace Zuzeze::Prisoner
