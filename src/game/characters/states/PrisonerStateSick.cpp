/*
 * Treats a sick prisoner: it walks to its seat, lies down, and a bubble fills for the seat's delay
 * before a short wait ends in Heal and the payment. A prisoner that arrives with nothing left to
 * cure goes to Heal at once and pays nothing. The position and rotation stored on the way are what
 * Exit uses to stand it up again. The delayed steps compare the life count, so one begun in an
 * earlier life does nothing in a later one.
 */
#include "game/characters/states/PrisonerStateSick.h"

#include "app/App.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/facilities/FacilitySeatBase.h"
#include "game/world/ResourceHelper.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Prisoner {

namespace {

using DefaultAni = PrisonerAnimations::DefaultAni;
using Zuzeze::Util::Tween;

engine::Handle<engine::GameObject> SeatLocation(const PrisonerBase& entity)
{
    const auto& seat = entity.FacilitySeat();
    return seat ? seat->Location() : engine::Handle<engine::GameObject>{};
}

}  // namespace

bool PrisonerStateSick::IsRestored(const PrisonerBase& entity)
{
    return entity.Condition() == EPrisonerCondition::None && entity.ReleaseCondition() == EPrisonerCondition::None;
}

// The finish routine runs on the app and keeps a bare pointer to this state, so it must be
// cancelled before the state goes.
PrisonerStateSick::~PrisonerStateSick() { StopFinish(); }

void PrisonerStateSick::StopFinish()
{
    if (_coFinish.running()) Kavendro::Core::App::CancelCoroutine(_coFinish);
    _coFinish = {};
}

void PrisonerStateSick::Enter(PrisonerBase& entity)
{
    _prisoner = &entity;
    entity.ShowEmoji(Zuzeze::FX::EParticle::Emoji_Sick);
    auto& anim = entity.AnimatorController();
    anim.AnimatorSetTrigger(DefaultAni::UPPER_BODY_TYPE);
    anim.SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, UPPER_WALK_VALUE);
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    entity.Move([this, me] {
        if (!me) return;
        // Execute lays a restored prisoner down itself, after storing its pose; doing it here too
        // would start the turn before _rot is read.
        if (!IsRestored(*me)) LieDown(*me);
        Execute(*me);
    });
}

void PrisonerStateSick::LieDown(PrisonerBase& entity)
{
    if (entity.Agent()) entity.Agent()->set_enabled(false);
    if (const auto location = SeatLocation(entity)) Tween::Rotation(entity.game_object_handle(), location, TURN_TIME);
    auto& anim = entity.AnimatorController();
    anim.SetAnimatorLayerWeight(0.0f);
    anim.SetAnimatorParam_Float(DefaultAni::ANI_STATE_TYPE, STATE_TYPE_LIE);
}

void PrisonerStateSick::Execute(PrisonerBase& entity)
{
    auto& anim = entity.AnimatorController();
    if (IsRestored(entity)) {
        // Restored healed from the save: lying and ready at once.
        _pos = entity.transform().position();
        _rot = entity.transform().rotation();
        LieDown(entity);
        anim.AnimatorSetBool(DefaultAni::IS_MOVE, false);
        anim.AnimatorSetTrigger(DefaultAni::SIT_TRIGGER);
        Heal(entity);
        return;
    }
    anim.AnimatorSetTrigger(DefaultAni::SIT_TRIGGER);
    _pos = entity.transform().position();
    entity.ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Sick));
    const auto& seat = entity.FacilitySeat();
    const float time = seat ? seat->ActionDelay() : 0.0f;
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    const unsigned life = entity.LifeCount();
    entity.StartBubbleCanvasFill(time, [this, me, life] {
        // The handle alone does not tell a reused prisoner apart: if the fill began in life 3 and
        // the count is now 4, this returns before it touches the state.
        if (!me || me->LifeCount() != life) return;
        StopFinish();
        _coFinish = Kavendro::Core::App::Coroutine(Co_FinishExecuteCallback(me, life, this));
    });
}

bool PrisonerStateSick::IsSameStay(const engine::Handle<PrisonerBase>& prisoner, unsigned life) const
{
    // The life is compared first: a prisoner taken back has dropped its
    // states, and this one may be gone with them.
    if (!prisoner || prisoner->LifeCount() != life) return false;
    // Holds only while this very object is both the machine's current state and the one the
    // prisoner keeps for Sick; moving on to another state is enough to fail.
    const auto* fsm = prisoner->GetFSM();
    return fsm != nullptr && fsm->CurrentState() == this && prisoner->GetState(EPrisonerState::Sick) == this;
}

engine::Routine PrisonerStateSick::Co_FinishExecuteCallback(engine::Handle<PrisonerBase> prisoner, unsigned life,
                                                            PrisonerStateSick* state)
{
    co_await engine::wait_seconds(FINISH_DELAY);
    // The life is tested here before state is used, because the call to IsSameStay already needs
    // the state to exist.
    if (!prisoner || prisoner->LifeCount() != life || !state->IsSameStay(prisoner, life)) co_return;
    // Cleared before Heal, so a StopFinish reached from there does not cancel the routine that is
    // still running it.
    state->_coFinish = {};
    state->_rot = prisoner->transform().rotation();
    state->Heal(*prisoner);
    if (const auto& seat = prisoner->FacilitySeat()) seat->Pay(prisoner->PrisonerType);
}

// Shared by the treated and the restored prisoner, so the payment is left to the finish routine.
// The condition is recovered before ReleaseCondition is read, which files the prisoner by what is
// left after the cure.
void PrisonerStateSick::Heal(PrisonerBase& entity)
{
    if (PrisonerConditionStatus* status = entity.Status()) status->RecoverStatus(EPrisonerCondition::Release_Sick);
    entity.SetFacilityCondition(EPrisonerCondition::Sick);
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    PrisonerStateHelper::AddPrisoner(entity.ReleaseCondition(), me);
    const auto target = entity.GetFSM() != nullptr ? entity.GetFSM()->Target() : engine::Handle<engine::GameObject>{};
    const engine::Vector3 at = target ? target->transform().position() : entity.transform().position();
    Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::Heal, at);
    entity.ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Room));
    entity.FollowPrisoner();
    entity.SetColliderSize(HEALED_COLLIDER_SIZE);
}

// The seat is released while the prisoner still refers to it, and only then is the reference
// dropped. The linear Jump with its two zeros serves as a plain slide back to _pos, timed to end
// with the turn.
void PrisonerStateSick::Exit(PrisonerBase& entity)
{
    StopFinish();
    const engine::Handle<PrisonerBase> me = entity.self<PrisonerBase>();
    const auto target = entity.GetFSM() != nullptr ? entity.GetFSM()->Target() : engine::Handle<engine::GameObject>{};
    if (const auto seat = entity.FacilitySeat()) seat->ReleaseSeat(target, entity.PrisonerType, me);
    entity.GetFacilitySeat({});
    auto& anim = entity.AnimatorController();
    anim.SetAnimatorParam_Float(DefaultAni::MOVE_TYPE, 1.0f);
    anim.AnimatorSetTrigger(DefaultAni::STAND_TRIGGER);
    Tween::Rotation(entity.game_object_handle(), _rot, STAND_TIME);
    Tween::Jump(entity.game_object_handle(), _pos, 0.0f, 0.0f, STAND_TIME, Tween::ECurveType::Linear);
}

}  // namespace Zuzeze::Prisoner
