#pragma once
// A cellmate drawn into a break-out: without bubble or pick-up collider, it
// walks to the cell's riot spot, puts on its digging uniform and digs beside
// the leader. Leaving the state, it takes the uniform off and plays the
// escape when the countdown ran out, otherwise its everyday clip. Only the
// leader's escape counts as the failed blocker event.

#include "game/characters/looks/PrisonerAnimator.h"
#include "game/characters/state/StateBase.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateEvent_Break_sub : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    explicit PrisonerStateEvent_Break_sub(PrisonerBase& prisoner);

    void Enter(PrisonerBase& entity) override;
    /// On arrival at the spot: the uniform and the digging clip.
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

    /// True from Enter until Exit.
    [[nodiscard]] bool IsRun() const { return _isRun; }

private:
    void LeaveLook(PrisonerBase& entity);

    PrisonerBase* _prisoner;
    PrisonerAnimator* _animatorController;
    bool _isRun = true;
};

}  // namespace Zuzeze::Prisoner
