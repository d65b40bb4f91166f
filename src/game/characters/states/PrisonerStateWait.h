#pragma once
// The handcuffed walk and wait of a new arrival in the check-in line. Each
// forward step of the line is one Execute; check-in leaves the state.

#include "game/characters/state/StateBase.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateWait : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    explicit PrisonerStateWait(PrisonerBase& prisoner) : StateBase(prisoner), _prisoner(&prisoner) {}

    void Enter(PrisonerBase& entity) override;
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

protected:
    virtual void _Enter() {}
    virtual void _Exit() {}

    PrisonerBase* _prisoner;

private:
    static void WalkThenStop(PrisonerBase& entity);
};

}  // namespace Zuzeze::Prisoner
