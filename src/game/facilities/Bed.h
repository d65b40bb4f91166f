#pragma once
// A bed of a cell: where a prisoner lies, where it stands up and the
// mattress shown while the bed is slept in. The stage templates place them.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Room {

class Bed : public Kavendro::Util::BehaviourBase {
public:
    [[nodiscard]] engine::Handle<engine::GameObject> LiePosition() const { return _liePosition; }
    [[nodiscard]] engine::Handle<engine::GameObject> StandPosition() const { return _standPosition; }
    [[nodiscard]] engine::Handle<engine::GameObject> Mattress() const { return _mattress; }

    void visit_refs(engine::RefVisitor& v) override
    {
        BehaviourBase::visit_refs(v);
        v(_liePosition);
        v(_standPosition);
        v(_mattress);
    }

    // --- set in the template ---------------------------------------------------------
    engine::Handle<engine::GameObject> _liePosition;
    engine::Handle<engine::GameObject> _standPosition;
    engine::Handle<engine::GameObject> _mattress;
};

}  // namespace Zuzeze::Room
