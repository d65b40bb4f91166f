/*
 * Gives a drawn-in cellmate the same walk and brawl clips as the starter, but with no alert and no
 * particle of its own. Enter starts the walk, arrival runs Execute if the state is still current,
 * and Exit takes the animator changes back. The animator belongs to the prisoner, not to the
 * state, so what Execute changes there has to be restored by Exit.
 */
#include "game/characters/states/PrisonerStateEvent_Brawl_sub.h"

#include "engine/Runtime.h"
#include "engine/math/Random.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/states/PrisonerEventStateKit.h"

namespace Zuzeze::Prisoner {

namespace {

using DefaultAni = PrisonerAnimations::DefaultAni;
using RiotAni = PrisonerAnimations::Event_Riot_Ani;

}  // namespace

PrisonerStateEvent_Brawl_sub::PrisonerStateEvent_Brawl_sub(PrisonerBase& prisoner)
    : StateBase(prisoner), _prisoner(&prisoner), _animatorController(&prisoner.AnimatorController())
{
}

void PrisonerStateEvent_Brawl_sub::Enter(PrisonerBase& entity)
{
    entity.HideBubbleCanvas();
    entity.EnabledCollider(false);
    EventStateKit::WalkToSpot(entity, EventStateKit::ESpot::AcquireableCenter, this, EPrisonerState::Event_3_sub,
                              [this](PrisonerBase& me) {
                                  // Drops an arrival that comes after the state was left, which
                                  // would otherwise start a fight nobody ends.
                                  if (EventStateKit::IsCurrent(me, this)) Execute(me);
                              });
}

void PrisonerStateEvent_Brawl_sub::Execute(PrisonerBase& entity)
{
    PrisonerAnimator& anim = *_animatorController;
    anim.SetAnimatorController(PrisonerAnimations::BRAWL_PATH);
    anim.AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, true);
    anim.AnimatorSetBool(RiotAni::IS_EVENT_RIOT, true);
    anim.SetAnimatorParam_Float(RiotAni::EVENT_RIOT_TYPE, EventStateKit::DrawMotion());
    // Each fighter draws its own speed on each arrival: a clip of 1.2 seconds takes 1 second at
    // 1.2 and about 1.33 at 0.9.
    anim.SetAnimatorSpeed(engine::random().range_float(MIN_SPEED, MAX_SPEED));
}

void PrisonerStateEvent_Brawl_sub::Exit(PrisonerBase& entity)
{
    PrisonerAnimator& anim = *_animatorController;
    // Restored explicitly, without relying on the controller swap below; a drawn speed of 1.15
    // could otherwise carry over into later clips.
    anim.SetAnimatorSpeed(1.0f);
    anim.AnimatorSetBool(RiotAni::IS_EVENT_RIOT, false);
    anim.AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, false);
    anim.SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
    EventStateKit::LogExit(entity);
}

}  // namespace Zuzeze::Prisoner
