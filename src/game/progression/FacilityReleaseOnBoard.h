#pragma once
// The guide step that asks the player to take a served prisoner back to its
// cell, once. This form remembers the prisoner and that the step started;
// the guide's marks come with the onboarding sequencer.

#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Onboard {

class FacilityReleaseOnBoard : public Kavendro::Util::BehaviourBase {
public:
    /// Remembers an existing prisoner and starts the step, the first time only.
    void CheckReleaseTarget(const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& prisoner);

    [[nodiscard]] const engine::Handle<Zuzeze::Prisoner::PrisonerBase>& Target() const { return _target; }
    [[nodiscard]] bool IsStarted() const { return _isStarted; }

    void visit_refs(engine::RefVisitor& v) override { v(_target); }

private:
    engine::Handle<Zuzeze::Prisoner::PrisonerBase> _target;
    bool _isStarted = false;
};

}  // namespace Zuzeze::Onboard
