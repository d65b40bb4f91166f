/*
 * Lets a drawn-in cellmate riot beside the leader. Enter strips the bubble and the collider and
 * starts the walk, arrival runs Execute if the state still holds, and Exit returns the prisoner to
 * its everyday clips already set to moving.
 */
#include "game/characters/states/PrisonerStateEvent_Riot_sub.h"

#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/states/PrisonerEventStateKit.h"

namespace Zuzeze::Prisoner {

namespace {

using DefaultAni = PrisonerAnimations::DefaultAni;
using RiotAni = PrisonerAnimations::Event_Riot_Ani;

}  // namespace

PrisonerStateEvent_Riot_sub::PrisonerStateEvent_Riot_sub(PrisonerBase& prisoner)
    : StateBase(prisoner), _prisoner(&prisoner), _animatorController(&prisoner.AnimatorController())
{
}

void PrisonerStateEvent_Riot_sub::Enter(PrisonerBase& entity)
{
    entity.HideBubbleCanvas();
    entity.EnabledCollider(false);
    EventStateKit::WalkToSpot(entity, EventStateKit::ESpot::RiotPos, this, EPrisonerState::Event_1_sub,
                              [this](PrisonerBase& me) {
                                  // The walk may outlast the state; then the arrival is ignored
                                  // and the clips of the following state stay.
                                  if (EventStateKit::IsCurrent(me, this)) Execute(me);
                              });
}

void PrisonerStateEvent_Riot_sub::Execute(PrisonerBase& entity)
{
    PrisonerAnimator& anim = *_animatorController;
    anim.SetAnimatorController(PrisonerAnimations::RIOT_PATH);
    anim.AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, true);
    anim.AnimatorSetBool(RiotAni::IS_EVENT_RIOT, true);
    // Drawn separately for each rioter, so neighbours need not share a motion.
    anim.SetAnimatorParam_Float(RiotAni::EVENT_RIOT_TYPE, EventStateKit::DrawMotion());
}

void PrisonerStateEvent_Riot_sub::Exit(PrisonerBase& entity)
{
    PrisonerAnimator& anim = *_animatorController;
    anim.AnimatorSetBool(RiotAni::IS_EVENT_RIOT, false);
    anim.SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
    // Set after the swap, so that it reaches the everyday controller, and before the room idle is
    // cleared, so that one of the two flags is up throughout.
    anim.AnimatorSetBool(DefaultAni::IS_MOVE, true);
    anim.AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, false);
    EventStateKit::LogExit(entity);
}

}  // namespace Zuzeze::Prisoner
