/*
 * Passes a trigger's enter and exit on to the subclass hooks when the collider's layer counts,
 * storing an entering collider first so that EnterEvent can read it.
 */
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Trigger {

bool TriggerBase::Counts(const engine::Collider& other) const { return _layerMask.has_layer(other.layer()); }

void TriggerBase::on_trigger_enter(engine::Collider& other)
{
    if (!Counts(other)) {
        return;
    }
    TargetCollider = other.self<engine::Collider>();
    EnterEvent();
}

void TriggerBase::on_trigger_exit(engine::Collider& other)
{
    if (!Counts(other)) {
        return;
    }
    ExitEvent();
}

}  // namespace Zuzeze::Trigger
