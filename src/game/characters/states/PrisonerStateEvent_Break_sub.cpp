/*
 * Runs a drawn-in cellmate's part of the break-out on the same pattern as the leader: walk, dig,
 * then the leaving look. _isRun carries the state between Exit and an arrival that comes late,
 * which then repeats LeaveLook instead of starting to dig. Nothing is reported to analytics from
 * here.
 */
#include "game/characters/states/PrisonerStateEvent_Break_sub.h"

#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/states/PrisonerEventStateKit.h"

namespace Zuzeze::Prisoner {

namespace {

using BreakAni = PrisonerAnimations::Event_Break_Ani;

}  // namespace

PrisonerStateEvent_Break_sub::PrisonerStateEvent_Break_sub(PrisonerBase& prisoner)
    : StateBase(prisoner), _prisoner(&prisoner), _animatorController(&prisoner.AnimatorController())
{
}

void PrisonerStateEvent_Break_sub::Enter(PrisonerBase& entity)
{
    // The state can be entered again after an Exit that cleared this, so it is raised before the
    // walk can arrive.
    _isRun = true;
    entity.HideBubbleCanvas();
    entity.EnabledCollider(false);
    EventStateKit::WalkToSpot(entity, EventStateKit::ESpot::RiotPos, this, EPrisonerState::Event_2_sub,
                              [this](PrisonerBase& me) { Execute(me); });
}

void PrisonerStateEvent_Break_sub::Execute(PrisonerBase& entity)
{
    if (!_isRun) {
        // Left on the way (it escaped while walking): it arrives as it left.
        LeaveLook(entity);
        return;
    }
    entity.ActivateItemType(EItemType::PrisonBreckUniform, true);
    PrisonerAnimator& anim = *_animatorController;
    anim.SetAnimatorController(PrisonerAnimations::BREAK_PATH);
    anim.AnimatorSetBool(BreakAni::IS_EVENT_BREAK, true);
}

void PrisonerStateEvent_Break_sub::LeaveLook(PrisonerBase& entity)
{
    entity.ActivateItemType(EItemType::PrisonBreckUniform, false);
    PrisonerAnimator& anim = *_animatorController;
    // The controller is set again for a cellmate that never reached the spot and so never got it
    // from Execute. Unlike the leader's, this escape sets no EVENT_BREAK_TYPE.
    if (entity.IsBreaking()) {
        anim.SetAnimatorController(PrisonerAnimations::BREAK_PATH);
        anim.AnimatorSetTrigger(BreakAni::HASH_ESCAPE);
    } else {
        anim.AnimatorSetBool(BreakAni::IS_EVENT_BREAK, false);
        anim.SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
    }
}

void PrisonerStateEvent_Break_sub::Exit(PrisonerBase& entity)
{
    LeaveLook(entity);
    EventStateKit::LogExit(entity);
    // From here on, a walk that still arrives makes Execute take its leaving branch.
    _isRun = false;
}

}  // namespace Zuzeze::Prisoner
