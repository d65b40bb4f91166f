#pragma once
// The drop zone at the entrance of a facility or the release desk. While a
// character leading a train stands in it, the followers whose need is the
// zone's condition leave the train one per frame, in train order, and are
// handed to the zone's owner through EnterPrisonerEvent. The hand-over ends
// in the first frame without such a follower; leaving stops it.

#include <functional>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Common {

class InteractionFootHoleInfo;

class PrisonerStatusTrigger : public Zuzeze::Trigger::TriggerBase {
public:
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;

    void EnterEvent() override;
    void ExitEvent() override;

    /// Raised with each prisoner handed over.
    [[nodiscard]] engine::compat::Event<PrisonerHandle>& EnterPrisonerEvent() { return _getItemCallback; }
    [[nodiscard]] bool IsHandingOver() const { return _coTrigger.running(); }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the scene ---------------------------------------------------------------
    Zuzeze::Prisoner::EPrisonerCondition _condition = Zuzeze::Prisoner::EPrisonerCondition::None;
    engine::Handle<InteractionFootHoleInfo> _foothole;

private:
    static engine::Routine Co_Trigger(engine::Handle<PrisonerStatusTrigger> self,
                                      engine::Handle<engine::Collider> collider);

    engine::compat::Event<PrisonerHandle> _getItemCallback;
    engine::RoutineHandle _coTrigger;
};

}  // namespace Zuzeze::Common
