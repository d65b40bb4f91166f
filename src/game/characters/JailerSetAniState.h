#pragma once
// The pose of a jailer who works at a desk: when it starts, its animator
// gets the trigger named after the pose, so it sits or types from the start.

#include "engine/Handle.h"
#include "engine/world/Animator.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Jailer {

class JailerSetAniState : public Kavendro::Util::BehaviourBase {
public:
    enum class EAnimationType : int { Idle = 0, Sit = 1, Typing = 2 };

    /// The trigger of a pose: the pose's own name.
    [[nodiscard]] static const char* TriggerName(EAnimationType type);

    void on_start() override;
    void visit_refs(engine::RefVisitor& v) override { v(_animator); }

    // --- set in the template ------------------------------------------------------------
    EAnimationType _type = EAnimationType::Idle;
    /// The figure's animator; the one on this object when unset.
    engine::Handle<engine::Animator> _animator;
};

}  // namespace Zuzeze::Jailer
