/*
 * Takes the brawl's starter through a walk and a fight. Enter shows the alert and starts the walk,
 * and arrival runs Execute only while this state is still the current one. Execute puts on the
 * brawl clips and starts a looping particle kept in _fightParticle. Execute, Exit and the
 * destructor all end that loop through StopFight, so this state holds one fight effect at most.
 */
#include "game/characters/states/PrisonerStateEvent_Brawl.h"

#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/states/PrisonerEventStateKit.h"
#include "game/world/ResourceHelper.h"
#include "game/world/fx/VFXManager.h"

namespace Zuzeze::Prisoner {

namespace {

using DefaultAni = PrisonerAnimations::DefaultAni;
using RiotAni = PrisonerAnimations::Event_Riot_Ani;

/// Two levels above `tr`; none when it is not that deep.
engine::Handle<engine::GameObject> GrandParent(const engine::Handle<engine::GameObject>& tr)
{
    // An empty `tr` ends as an empty handle too, so Execute can pass a missing centre straight in.
    engine::Transform* parent = tr ? tr->transform().parent() : nullptr;
    engine::Transform* grand = parent != nullptr ? parent->parent() : nullptr;
    return grand != nullptr ? grand->game_object().handle() : engine::Handle<engine::GameObject>{};
}

}  // namespace

PrisonerStateEvent_Brawl::PrisonerStateEvent_Brawl(PrisonerBase& prisoner)
    : StateBase(prisoner), _prisoner(&prisoner), _animatorController(&prisoner.AnimatorController())
{
}

// The particle loops, so a state destroyed without an Exit still has to stop it.
PrisonerStateEvent_Brawl::~PrisonerStateEvent_Brawl() { StopFight(); }

void PrisonerStateEvent_Brawl::Enter(PrisonerBase& entity)
{
    entity.FollowPrisoner();
    entity.ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Event_3));
    EventStateKit::WalkToSpot(entity, EventStateKit::ESpot::AcquireableCenter, this, EPrisonerState::Event_3,
                              [this](PrisonerBase& me) {
                                  // The walk can end after the state was left; without this test
                                  // the brawl clips would cover the next state's look.
                                  if (EventStateKit::IsCurrent(me, this)) Execute(me);
                              });
}

void PrisonerStateEvent_Brawl::Execute(PrisonerBase& entity)
{
    PrisonerAnimator& anim = *_animatorController;
    anim.SetAnimatorController(PrisonerAnimations::BRAWL_PATH);
    anim.AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, true);
    anim.AnimatorSetBool(RiotAni::IS_EVENT_RIOT, true);
    anim.SetAnimatorParam_Float(RiotAni::EVENT_RIOT_TYPE, EventStateKit::DrawMotion());
    // Must come before the new particle is stored, or the old handle would be overwritten while
    // its loop still plays.
    StopFight();
    const Zuzeze::Room::Room::Info* info = EventStateKit::CellInfo(entity);
    const engine::Handle<engine::GameObject> centre = info != nullptr ? info->GetTransformCenter()
                                                                      : engine::Handle<engine::GameObject>{};
    // A centre at (4, 0, 2) puts the dust at (5, 1.4, 2). Without cell info or centre the
    // prisoner's own position is the base.
    const engine::Vector3 at = (centre ? centre->transform().position() : entity.transform().position()) + BASE_POSITION;
    _fightParticle = Zuzeze::FX::VFXManager::ShowLoop(Zuzeze::FX::EParticle::FX_Fight_hit, at, GrandParent(centre), true);
}

void PrisonerStateEvent_Brawl::StopFight()
{
    if (_fightParticle) _fightParticle->stop();
    // With the handle emptied, a further call does nothing, as when the destructor follows Exit.
    _fightParticle = {};
}

void PrisonerStateEvent_Brawl::Exit(PrisonerBase& entity)
{
    StopFight();
    entity.HideBubbleCanvas();
    entity.EnabledCollider(false);
    PrisonerAnimator& anim = *_animatorController;
    // Undoes Execute in reverse: the flags go while the brawl controller is still on, then the
    // everyday one returns.
    anim.AnimatorSetBool(RiotAni::IS_EVENT_RIOT, false);
    anim.AnimatorSetBool(DefaultAni::IS_ROOM_IDLE, false);
    anim.SetAnimatorController(PrisonerAnimations::DEFAULT_PATH);
}

}  // namespace Zuzeze::Prisoner
