#pragma once
// The prisoner's animator wrapper: every call forwards to the template's
// animator, and does nothing when the template has none.

#include <string>

#include "engine/Handle.h"
#include "engine/world/Animator.h"

namespace Zuzeze::Prisoner {

class PrisonerAnimator {
public:
    void SetAnimatorParam_Int(const std::string& hash, int param);
    void AnimatorSetBool(const std::string& hash, bool isActive);
    void SetAnimatorParam_Float(const std::string& hash, float param);
    void AnimatorSetTrigger(const std::string& hash);
    /// Loads the controller at that path; false (logged) when it is missing.
    bool SetAnimatorController(const std::string& controller);
    /// The weight of the upper-body layer.
    void SetAnimatorLayerWeight(float weight);
    void SetAnimatorSpeed(float value);
    /// The default controller, then every parameter back to its default.
    void ResetAnimator();
    [[nodiscard]] float GetAnimatorStateInfo_NomalizedTime() const;
    [[nodiscard]] bool IsAnimatorValueEqual(const std::string& hash, int value) const;
    [[nodiscard]] bool IsAnimatorBoolean(const std::string& hash) const;

    [[nodiscard]] const engine::Handle<engine::Animator>& Animator() const { return _animator; }

    /// Set on the template.
    engine::Handle<engine::Animator> _animator;
};

}  // namespace Zuzeze::Prisoner
