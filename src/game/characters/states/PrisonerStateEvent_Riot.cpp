/*
 * Holds the riot's leader at its spot until the state is left. Enter shows the sad emoji and the
 * alert and starts the walk; arrival runs Execute, provided the state is still current, to put on
 * the riot clips. Exit reverses the animator changes and hides the alert. No data passes between
 * the calls besides the animator's own settings.
 */
#include "game/characters/states/PrisonerStateEvent_Riot.h"

#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/states/PrisonerEventStateKit.h"
#include "game/world/ResourceHelper.h"

namespace Zuzeze::Prisoner {

namespace {

using DefaultAni = PrisonerAnimations::DefaultAni;
using RiotAni = PrisonerAnimations::Event_Riot_Ani;

}  // namespace

PrisonerStateEvent_Riot::PrisonerStateEvent_Riot(PrisonerBase& prisoner)
    : StateBase(prisoner), _prisoner(&prisoner), _animatorController(&prisoner.AnimatorController())
{
}

void PrisonerStateEvent_Riot::Enter(PrisonerBase& entity)
{
    entity.ShowEmoji(Zuzeze::FX::EParticle::Emoji_Sad);
    entity.ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Event_1));
    entity.FollowPrisoner();
    EventStateKit::WalkToSpot(entity, EventStateKit::ESpot::RiotPos, this, EPrisonerState::Event_1,
                              [this](PrisonerBase& me) {
                                  // An arrival after Exit must not run Execute: the riot flags
                                  // would be set again with no further Exit to clear them.
                                  if (EventStateKit::IsCurrent(me, this)) Execute(me);
                              });
}

void PrisonerStateEvent_Riot::Execute(PrisonerBase& entity)
{
    PrisonerAnimator& anim = *_animatorController;
    anim.SetAnimatorController(PrisonerAnimations::RIOT_PATH);
    anim.AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, true);
    anim.AnimatorSetBool(RiotAni::IS_EVENT_RIOT, true);
    // Drawn anew on each arrival, so a prisoner that riots again may show another motion.
    anim.SetAnimatorParam_Float(RiotAni::EVENT_RIOT_TYPE, EventStateKit::DrawMotion());
}

void PrisonerStateEvent_Riot::Exit(PrisonerBase& entity)
{
    PrisonerAnimator& anim = *_animatorController;
    // Both flags raised by Execute are lowered before the riot controller is replaced.
    anim.AnimatorSetBool(RiotAni::IS_EVENT_RIOT, false);
    anim.AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, false);
    anim.SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
    entity.HideBubbleCanvas();
}

}  // namespace Zuzeze::Prisoner
