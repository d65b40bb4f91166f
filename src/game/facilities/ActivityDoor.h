#pragma once
// A cell's swinging door on a hinge: while the door is active its hinge
// keeps the connected anchor it was given; once the door is deactivated the
// hinge works the anchor out again by itself.

#include "engine/Handle.h"
#include "engine/world/HingeJoint.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Room {

class ActivityDoor : public Kavendro::Util::BehaviourBase {
public:
    void on_enable() override
    {
        if (_joint) _joint->auto_configure_connected_anchor = false;
    }
    void on_disable() override
    {
        if (_joint) _joint->auto_configure_connected_anchor = true;
    }
    void visit_refs(engine::RefVisitor& v) override
    {
        BehaviourBase::visit_refs(v);
        v(_joint);
    }

    /// Set in the template: the door's hinge.
    engine::Handle<engine::HingeJoint> _joint;
};

}  // namespace Zuzeze::Room
