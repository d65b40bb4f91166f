#pragma once
// A hinge as recorded data (no dynamics).

#include "engine/Component.h"
#include "engine/math/Vector3.h"
#include "engine/world/Rigidbody.h"

namespace engine {

class HingeJoint : public Component {
public:
    bool auto_configure_connected_anchor = true;
    Vector3 anchor{};
    Vector3 connected_anchor{};
    Vector3 axis = Vector3::right();
    Handle<Rigidbody> connected_body;

    void visit_refs(RefVisitor& v) override { v(connected_body); }
};

}  // namespace engine
