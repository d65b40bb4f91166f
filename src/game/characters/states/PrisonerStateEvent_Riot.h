#pragma once
// The prisoner whose refusal started a riot: sad, with the alert over its
// head and its pick-up collider on (the warden or the guard clears the riot
// at it), it walks to the cell's riot spot and riots there until the event
// lets it go.

#include "game/characters/looks/PrisonerAnimator.h"
#include "game/characters/state/StateBase.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateEvent_Riot : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    explicit PrisonerStateEvent_Riot(PrisonerBase& prisoner);

    void Enter(PrisonerBase& entity) override;
    /// On arrival at the spot: the riot clip, one of three motions.
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

private:
    PrisonerBase* _prisoner;
    PrisonerAnimator* _animatorController;
};

}  // namespace Zuzeze::Prisoner
