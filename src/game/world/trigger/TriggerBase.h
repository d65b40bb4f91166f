#pragma once
// Base of every zone a character steps into or out of. Only colliders whose
// object's layer is in the zone's mask count. TargetCollider is the counted
// collider that entered last; it is set on enter only and keeps its value
// when that collider leaves. Subclasses find the character behind it through
// the collider registry.

#include "engine/Handle.h"
#include "engine/world/Collider.h"
#include "engine/world/LayerMask.h"
#include "engine/world/TriggerListener.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Trigger {

class TriggerBase : public Kavendro::Util::BehaviourBase, public engine::TriggerListener {
public:
    /// Set in the editor.
    engine::LayerMask _layerMask;
    engine::Handle<engine::Collider> TargetCollider;

    /// A counted collider entered; TargetCollider already holds it.
    virtual void EnterEvent() = 0;
    /// A counted collider left.
    virtual void ExitEvent() = 0;
    /// Once, when the zone's object starts.
    virtual void OnStart() {}

    void on_start() final { OnStart(); }
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    void visit_refs(engine::RefVisitor& v) override { v(TargetCollider); }

protected:
    TriggerBase() = default;
    TriggerBase(const TriggerBase&) = default;
    [[nodiscard]] bool Counts(const engine::Collider& other) const;
};

}  // namespace Zuzeze::Trigger
