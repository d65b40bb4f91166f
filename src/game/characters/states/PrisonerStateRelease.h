#pragma once
// A prisoner walking into the release desk's line and, once stamped, running
// out of the prison: 0.5 s after the stamp the line moves on, the prisoner
// runs to the stage's exit and, there, leaves through Exit.

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/characters/state/StateBase.h"

namespace Zuzeze::Common {
class ReleaseZone;
}

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateRelease : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    static constexpr float _delay = 0.5f;
    static constexpr float RUN_SPEED = 5.0f;

    explicit PrisonerStateRelease(PrisonerBase& prisoner);

    void Enter(PrisonerBase& entity) override;
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

protected:
    virtual void _Enter() {}
    virtual void _Exit() {}

private:
    static engine::Routine Co_Delay(engine::Handle<PrisonerBase> prisoner, PrisonerStateRelease* state);

    PrisonerBase* _prisoner;
    engine::Handle<Zuzeze::Common::ReleaseZone> _releaseZone;
};

}  // namespace Zuzeze::Prisoner
