#pragma once
// A cellmate drawn into a riot: without bubble or pick-up collider (only the
// riot's leader can be cleared), it walks to the cell's riot spot and riots
// there until the event lets it go.

#include "game/characters/looks/PrisonerAnimator.h"
#include "game/characters/state/StateBase.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateEvent_Riot_sub : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    explicit PrisonerStateEvent_Riot_sub(PrisonerBase& prisoner);

    void Enter(PrisonerBase& entity) override;
    /// On arrival at the spot: the riot clip, one of three motions.
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

private:
    PrisonerBase* _prisoner;
    PrisonerAnimator* _animatorController;
};

}  // namespace Zuzeze::Prisoner
