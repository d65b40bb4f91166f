#pragma once
// A cellmate drawn into a brawl: without bubble or pick-up collider, it
// walks to the middle of the cell's floor and fights there at a speed of its
// own (0.9 to 1.2), so that the fighters do not move in step; leaving, it
// is back at the normal speed.

#include "game/characters/looks/PrisonerAnimator.h"
#include "game/characters/state/StateBase.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateEvent_Brawl_sub : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    static constexpr float MIN_SPEED = 0.9f;
    static constexpr float MAX_SPEED = 1.2f;

    explicit PrisonerStateEvent_Brawl_sub(PrisonerBase& prisoner);

    void Enter(PrisonerBase& entity) override;
    /// On arrival: the brawl clip, one of three motions, at a drawn speed.
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

private:
    PrisonerBase* _prisoner;
    PrisonerAnimator* _animatorController;
};

}  // namespace Zuzeze::Prisoner
