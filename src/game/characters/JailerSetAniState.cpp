/*
 * Sends the figure's animator the trigger named after its configured pose when the object starts,
 * and logs a warning when no animator can be found.
 */
#include "game/characters/JailerSetAniState.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Zuzeze::Jailer {

const char* JailerSetAniState::TriggerName(EAnimationType type)
{
    switch (type) {
    case EAnimationType::Idle: return "Idle";
    case EAnimationType::Sit: return "Sit";
    case EAnimationType::Typing: return "Typing";
    }
    // A value outside the enum ends up here and takes the idle pose.
    return "Idle";
}

void JailerSetAniState::on_start()
{
    engine::Animator* animator = _animator ? _animator.get() : game_object().get<engine::Animator>();
    if (animator == nullptr) {
        engine::log(engine::LogType::Warning, name() + " has no animator to take its desk pose");
        return;
    }
    animator->set_trigger(TriggerName(_type));
}

}  // namespace Zuzeze::Jailer
