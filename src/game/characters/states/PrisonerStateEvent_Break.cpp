/*
 * Runs the break-out leader's walk, dig and departure. The arrival callback calls Execute without
 * asking whether the state is current; instead _isRun, set by Enter and cleared by Exit, tells
 * Execute that the state was left on the way. Exit and such a late arrival share LeaveLook, which
 * picks the look from IsBreaking(). The failed event is sent from Exit alone, so a late arrival
 * cannot repeat it.
 */
#include "game/characters/states/PrisonerStateEvent_Break.h"

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/states/PrisonerEventStateKit.h"
#include "game/world/ResourceHelper.h"

namespace Zuzeze::Prisoner {

namespace {

using BreakAni = PrisonerAnimations::Event_Break_Ani;

}  // namespace

PrisonerStateEvent_Break::PrisonerStateEvent_Break(PrisonerBase& prisoner)
    : StateBase(prisoner), _prisoner(&prisoner), _animatorController(&prisoner.AnimatorController())
{
}

void PrisonerStateEvent_Break::Enter(PrisonerBase& entity)
{
    // Set before the walk starts: after an earlier Exit it is false, and the arrival would take
    // the leaving branch instead of digging.
    _isRun = true;
    entity.ShowEmoji(Zuzeze::FX::EParticle::Emoji_Sad);
    entity.FollowPrisoner();
    entity.ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Event_2));
    EventStateKit::WalkToSpot(entity, EventStateKit::ESpot::RiotPos, this, EPrisonerState::Event_2,
                              [this](PrisonerBase& me) { Execute(me); });
}

void PrisonerStateEvent_Break::Execute(PrisonerBase& entity)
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

// Can run twice for one entry, first from Exit and then from a late arrival, so it sets everything
// it needs afresh and asks IsBreaking() each time.
void PrisonerStateEvent_Break::LeaveLook(PrisonerBase& entity)
{
    entity.ActivateItemType(EItemType::PrisonBreckUniform, false);
    PrisonerAnimator& anim = *_animatorController;
    if (entity.IsBreaking()) {
        // An escape during the walk comes before Execute has put this controller on, so it is set
        // here ahead of the escape trigger.
        anim.SetAnimatorController(PrisonerAnimations::BREAK_PATH);
        anim.AnimatorSetTrigger(BreakAni::HASH_ESCAPE);
        anim.SetAnimatorParam_Float(BreakAni::EVENT_BREAK_TYPE, 1.0f);
    } else {
        anim.AnimatorSetBool(BreakAni::IS_EVENT_BREAK, false);
        anim.SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
    }
}

void PrisonerStateEvent_Break::Exit(PrisonerBase& entity)
{
    LeaveLook(entity);
    // Tests the same condition as LeaveLook, so the report goes out exactly when Exit has played
    // the escape; a break-out that was stopped sends nothing.
    if (entity.IsBreaking()) {
        Zuzeze::Analytics::AnalyticsHelper::SendBlockerEventFail(Zuzeze::Data::UserData::Stage(),
                                                                  Zuzeze::Data::UserStageData::Level(), FAIL_STEP_ESCAPE);
    }
    entity.HideBubbleCanvas();
    _isRun = false;
}

}  // namespace Zuzeze::Prisoner
