#pragma once
// Where a character's toilet-paper rolls go: while it stands here, one roll
// leaves its column every 0.25 s and goes back to its producer on landing.
// The routine ends after the first try that finds no roll.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Common {

class ThrowPlace final : public Zuzeze::Trigger::TriggerBase {
public:
    static constexpr double DELAY = 0.25;
    static constexpr const char* NO_CHARACTER = "충돌된 콜라이더를 받아오지 못했습니다";

    void EnterEvent() override;
    void ExitEvent() override;
    [[nodiscard]] bool IsThrowing() const { return _coTrigger.running(); }

    void visit_refs(engine::RefVisitor& v) override
    {
        TriggerBase::visit_refs(v);
        v(_targetTr);
    }

    /// Set in the scene.
    engine::Handle<engine::GameObject> _targetTr;

private:
    engine::Routine Co_Throw(engine::Handle<engine::Collider> collider);

    engine::RoutineHandle _coTrigger;
};

}  // namespace Zuzeze::Common
