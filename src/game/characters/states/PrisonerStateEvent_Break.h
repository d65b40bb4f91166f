#pragma once
// The prisoner who started a break-out: sad, with the alert over its head
// and its pick-up collider on (the warden or the guard stops the break-out
// at it), it walks to the cell's riot spot, puts on its digging uniform and
// digs. Leaving the state, it takes the uniform off; when the countdown ran
// out (it escapes) it plays the escape and the failed blocker event is sent
// (step 1), otherwise it goes back to its everyday look.
//
// A prisoner that escapes while still walking to the spot keeps its escape
// look when it arrives: the arrival neither digs again nor sends the failed
// event a second time.

#include "game/characters/looks/PrisonerAnimator.h"
#include "game/characters/state/StateBase.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateEvent_Break : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    /// The step of a break-out that the escape of its leader fails.
    static constexpr int FAIL_STEP_ESCAPE = 1;

    explicit PrisonerStateEvent_Break(PrisonerBase& prisoner);

    void Enter(PrisonerBase& entity) override;
    /// On arrival at the spot: the uniform and the digging clip.
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

    /// True from Enter until Exit.
    [[nodiscard]] bool IsRun() const { return _isRun; }

private:
    /// The leaving look: the uniform off, then the escape or the everyday clip.
    void LeaveLook(PrisonerBase& entity);

    PrisonerBase* _prisoner;
    PrisonerAnimator* _animatorController;
    bool _isRun = true;
};

}  // namespace Zuzeze::Prisoner
