/*
 * Keeps a prisoner trailing the FSM's target. Enter sets up the animator and starts a move whose
 * arrival begins the waiting idle; Execute reads the target again and starts a routine that
 * measures the distance once a frame. FollowerDistance turns that distance into walking, standing
 * or no change, with CheckMove judging how far the agent's destination is. The routine, the target
 * and the agent are shared between these calls, so Exit stops the routine before it drops the
 * target.
 */
#include "game/characters/states/PrisonerStateFollow.h"

#include <cmath>
#include <string>

#include "app/LogClassPrinter.h"
#include "engine/compat/Format.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/states/PrisonerStateIdle.h"
#include "game/world/util/RandomResult.h"

namespace Zuzeze::Prisoner {

namespace {

using DefaultAni = PrisonerAnimations::DefaultAni;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerStateFollow", "#68B4A0");
    return printer;
}

std::string InactiveText(const PrisonerBase& p)
{
    return engine::compat::format("Instance ID {0} 죄수 캐릭터의 게임 오브젝트가 꺼져있습니다. \n Entity State : {1} ",
                                  std::to_string(p.game_object().instance_id()),
                                  std::to_string(static_cast<int>(p.Condition())));
}

}  // namespace

// This agent is only a first value; Enter and Execute both fetch it again.
PrisonerStateFollow::PrisonerStateFollow(PrisonerBase& prisoner) : StateBase(prisoner), _agent(prisoner.Agent()) {}

void PrisonerStateFollow::Enter(PrisonerBase& entity)
{
    _entity = entity.self<PrisonerBase>();
    _agent = entity.Agent();
    _followTarget = entity.GetFSM() != nullptr ? entity.GetFSM()->Target() : engine::Handle<engine::GameObject>{};
    auto& anim = entity.AnimatorController();
    anim.SetAnimatorParam_Float(DefaultAni::MOVE_TYPE,
                                static_cast<float>(PrisonerAnimations::TryGetWalkingType(entity.Condition())));
    anim.AnimatorSetTrigger(DefaultAni::UPPER_BODY_TYPE);
    // The layer weight is settled here for the whole state: SetUpper later changes the upper-body
    // value but not the weight.
    if (entity.IsActivityItem(EItemType::HandCuff)) {
        anim.SetAnimatorLayerWeight(1.0f);
        anim.SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, DefaultAni::UPPER_HANDCUFF);
    } else {
        anim.SetAnimatorLayerWeight(0.0f);
        anim.SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, DefaultAni::UPPER_RUN);
    }
    entity.Move([this, me = _entity] {
        if (me) PlayWaitIdleAnim();
    });
    _Enter();
}

void PrisonerStateFollow::Execute(PrisonerBase& entity)
{
    _entity = entity.self<PrisonerBase>();
    _agent = entity.Agent();
    // Ends the waiting idle if it has begun, so that its flag does not stay up while the prisoner
    // follows.
    StopWaitIdleAnim();
    _followTarget = entity.GetFSM() != nullptr ? entity.GetFSM()->Target() : engine::Handle<engine::GameObject>{};
    // Without an agent the prisoner's target speed is the base. A base of 4 gives a raised speed
    // of 6, which WalkPrisoner later works out again from the current target speed.
    _defaultSpeed = _agent ? _agent->speed : entity.AgentTargetSpeed();
    _accelerationSpeed = _defaultSpeed * 1.5f;
    // Leaves before the count is touched and before any routine is started on an inactive object.
    if (!entity.game_object().active_in_hierarchy()) {
        Printer().Error("Execute", InactiveText(entity));
        return;
    }
    // LeaveCountOnce() is asked only for a prisoner in Release, as && stops at the first false.
    // The step precedes the target check, so a released prisoner leaves the count even with nobody
    // to follow.
    if (entity.Condition() == EPrisonerCondition::Release && entity.LeaveCountOnce()) {
        PrisonerManager::ChangedCurrentPrisonerCount(-1);
    }
    if (!_followTarget) {
        Printer().Error("Execute", engine::compat::format("Instance ID {0} 죄수 캐릭터가 따라가야 할 대상이 존재하지 않습니다.",
                                                          std::to_string(entity.game_object().instance_id())));
        return;
    }
    entity.EnabledCollider(false);
    // A repeated Execute replaces the running loop; two loops would each steer the same agent
    // every frame.
    if (_coFollow.running()) entity.stop_routine(_coFollow);
    _coFollow = entity.start_routine(Co_DistanceDestination(_entity, this));
}

void PrisonerStateFollow::Exit(PrisonerBase& entity)
{
    if (_coFollow.running()) entity.stop_routine(_coFollow);
    _coFollow = {};
    StopWaitIdleAnim();
    _followTarget = {};
    // WalkPrisoner may have left the agent at the raised speed, so the default is handed back for
    // the next state.
    entity.FollowSpeed(PrisonerBase::DEFAULT_MOVE_SPEED);
    _Exit();
}

// Uses `state` as a plain pointer on every frame, so Exit has to stop it before the state can go.
// An inactive prisoner ends the loop for good; following resumes only with another Execute.
engine::Routine PrisonerStateFollow::Co_DistanceDestination(engine::Handle<PrisonerBase> prisoner,
                                                            PrisonerStateFollow* state)
{
    for (;;) {
        if (!prisoner) co_return;
        if (!prisoner->game_object().active_in_hierarchy()) {
            Printer().Error("FollowerDistance", InactiveText(*prisoner));
            co_return;
        }
        const engine::Handle<engine::GameObject> target = state->_followTarget;
        // A lost target gives 0, which is never used as a distance: FollowerDistance finds the
        // target missing, logs it and returns.
        const float d = target ? (target->transform().position() - prisoner->transform().position()).magnitude() : 0.0f;
        state->FollowerDistance(d);
        co_await engine::next_frame();
    }
}

// Sorts the distance into bands: above TARGET_MIN_DISTANCE it chases the target, between
// MIN_DESTINATION and that it stands, and at or below MIN_DESTINATION it leaves everything as it
// was.
void PrisonerStateFollow::FollowerDistance(float d)
{
    if (!_entity) {
        Printer().Error("FollowerDistance", "PrisonerStateFollow.FollowerDistance : _entity가 Null 입니다.");
        return;
    }
    if (!_entity->game_object().active_in_hierarchy()) {
        Printer().Error("FollowerDistance", InactiveText(*_entity));
        if (_coFollow.running()) _entity->stop_routine(_coFollow);
        _coFollow = {};
        return;
    }
    if (!_followTarget) {
        Printer().Error("FollowerDistance", "PrisonerStateFollow.FollowerDistance : _followTarget가 Null 입니다.");
        return;
    }
    if (d > TARGET_MIN_DISTANCE) {
        if (!_agent) return;
        // Read before the new destination is set. A prisoner within MIN_DESTINATION of its old
        // goal stands for this frame; the next frame compares against the new goal and can set it
        // walking.
        const engine::Vector3 previous = _agent->destination();
        _agent->set_destination(_followTarget->transform().position());
        if ((_entity->transform().position() - previous).magnitude() > MIN_DESTINATION) {
            CheckMove();
        } else {
            IdlePrisoner();
        }
    } else if (d > MIN_DESTINATION) {
        IdlePrisoner();
    }
}

// Works on the squared distance: an offset of (3, 0, 4) gives 25, not 5. MAX_DESTINATION here and
// TARGET_MAX_DISTANCE in WalkPrisoner are therefore compared with squares, unlike the limits in
// FollowerDistance. Beyond MAX_DESTINATION the prisoner stands instead of walking.
void PrisonerStateFollow::CheckMove()
{
    const float s = (_agent->destination() - _entity->transform().position()).sqr_magnitude();
    if (s > MAX_DESTINATION) {
        IdlePrisoner();
    } else {
        WalkPrisoner(s);
    }
}

// Fires the trigger only when the value changes. The callers come by every frame, and an
// unconditional trigger would fire each time.
void PrisonerStateFollow::SetUpper(int value)
{
    auto& anim = _entity->AnimatorController();
    if (!anim.IsAnimatorValueEqual(DefaultAni::UPPER_LAYER_VALUE, value)) {
        anim.AnimatorSetTrigger(DefaultAni::UPPER_BODY_TYPE);
        anim.SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, value);
    }
}

void PrisonerStateFollow::WalkPrisoner(float sqrDistance)
{
    StopWaitIdleAnim();
    // A disabled agent is switched on here, whereas IdlePrisoner refuses one.
    _agent->set_enabled(true);
    _agent->set_is_stopped(false);
    _entity->AnimatorController().AnimatorSetBool(DefaultAni::IS_MOVE, true);
    _accelerationSpeed = 1.5f * _entity->AgentTargetSpeed();
    // Worked out every frame, so a changed target speed takes effect at once: with 4, a far
    // prisoner moves at 6 and a near one at 4.
    _agent->speed = sqrDistance > TARGET_MAX_DISTANCE ? _accelerationSpeed : _entity->AgentTargetSpeed();
    SetUpper(_entity->IsAssinged() ? DefaultAni::UPPER_RUN : DefaultAni::UPPER_HANDCUFF);
}

void PrisonerStateFollow::IdlePrisoner()
{
    // Without an enabled agent nothing changes, the animation included.
    if (!_agent || !_agent->enabled()) {
        Printer().Error("IdlePrisoner", "This Prisoner Agent is Enabled Check Your Logic And Animation");
        return;
    }
    _agent->set_is_stopped(true);
    _entity->AnimatorController().AnimatorSetBool(DefaultAni::IS_MOVE, false);
    // An unassigned prisoner stands with its hands cuffed and has no waiting idle; an assigned one
    // keeps any idle that is running.
    if (!_entity->IsAssinged()) {
        StopWaitIdleAnim();
        SetUpper(DefaultAni::UPPER_HANDCUFF);
    } else {
        SetUpper(DefaultAni::UPPER_IDLE);
    }
}

void PrisonerStateFollow::PlayWaitIdleAnim()
{
    if (!_entity) return;
    // Replaces a running cycle, so that two of them do not switch the same flag against each
    // other.
    if (_coAnim.running()) _entity->stop_routine(_coAnim);
    _animStarted = true;
    _coAnim = _entity->start_routine(Co_WaitIdle(_entity));
}

void PrisonerStateFollow::StopWaitIdleAnim()
{
    // Does nothing until PlayWaitIdleAnim has run once, so a move that never reached its end is
    // not stopped from here.
    if (!_animStarted || !_entity) return;
    _entity->StopMove();
    if (_coAnim.running()) _entity->stop_routine(_coAnim);
    // The cycle may be cut in the half where the flag is up, and then nothing else would lower it.
    _entity->AnimatorController().AnimatorSetBool(DefaultAni::IS_ACTION_IDLE, false);
}

// Alternates one IDLE_TIME with the action idle and one without, so an IDLE_TIME of 3 seconds
// would make a round of 6. The motion is drawn before the flag goes up, once per round. It has no
// end of its own while the prisoner exists; StopWaitIdleAnim stops it.
engine::Routine PrisonerStateFollow::Co_WaitIdle(engine::Handle<PrisonerBase> prisoner)
{
    for (;;) {
        if (!prisoner) co_return;
        prisoner->AnimatorController().SetAnimatorParam_Float(
            DefaultAni::IDLE_TYPE,
            static_cast<float>(Zuzeze::Util::RandomResult::GetRandomValue_Array(PrisonerStateIdle::IDLE_MOTION_RESULT)));
        prisoner->AnimatorController().AnimatorSetBool(DefaultAni::IS_ACTION_IDLE, true);
        co_await engine::wait_seconds(IDLE_TIME);
        if (!prisoner) co_return;
        prisoner->AnimatorController().AnimatorSetBool(DefaultAni::IS_ACTION_IDLE, false);
        co_await engine::wait_seconds(IDLE_TIME);
    }
}

}  // namespace Zuzeze::Prisoner
