/*
 * Runs the guard as a set of routines that hand over to one another through `Execute`, which
 * starts the patrol and the poll or, once the guard is finished, the walk-out. Patrol, approach
 * and walk-out share the handle `_coSearchMove`, so one has to end before the next starts. The
 * poll, the clear wait and the give-up timer have their own handles and can overlap that movement.
 * `_isApproaching` and `_isExiting` tell which movement the shared handle holds. A routine about
 * to call code that stops handles empties its own first, or it would cut itself off halfway.
 */
#include "game/characters/states/JailerSearchEventPrisoner.h"

#include "engine/Engine.h"
#include "game/boosts/BuffManager.h"
#include "game/characters/PrisonEventManager.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/common/ELocation.h"
#include "game/world/util/CoroutineUtil.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Jailer {

namespace {

using Zuzeze::Util::CoroutineUtil;
using Transform = JailerBase::Transform;

// The routines do not run on the guard's own object, so hiding that object does not end them. The
// loops ask this on each round and leave through `Exit` instead.
[[nodiscard]] bool IsActive(const JailerBase& jailer) { return jailer.game_object().active_in_hierarchy(); }

[[nodiscard]] engine::Vector3 PositionOf(const Transform& t) { return t ? t->transform().position() : engine::Vector3{}; }

void SetAgentSpeed(const JailerBase& jailer, float speed)
{
    if (const engine::Handle<engine::NavAgent>& agent = jailer.Agent()) agent->speed = speed;
}

/// Agent off, the machine's target and destination set, agent on: the next
/// walk starts from where the guard stands.
void Retarget(JailerBase& jailer, const Transform& target, engine::Vector3 destination)
{
    const engine::Handle<engine::NavAgent>& agent = jailer.Agent();
    if (agent) agent->set_enabled(false);
    jailer.ChangeFsmTarget(target, destination);
    if (agent) agent->set_enabled(true);
}

/// Sets the agent running towards `destination`; false without an agent.
bool RunTo(JailerBase& jailer, engine::Vector3 destination)
{
    const engine::Handle<engine::NavAgent>& agent = jailer.Agent();
    if (!agent) return false;
    agent->set_is_stopped(false);
    jailer.AnimationSetBool(JailerAnimations::ANIM_MOVE, true);
    agent->set_destination(destination);
    return true;
}

[[nodiscard]] bool Arrived(const JailerBase& jailer, float distance)
{
    const engine::Handle<engine::NavAgent>& agent = jailer.Agent();
    // A missing agent counts as arrived. Loops that wait for arrival would otherwise never end
    // once the agent is gone.
    return !agent || (agent->destination() - jailer.transform().position()).magnitude() <= distance;
}

Transform WardenTransform()
{
    const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
    return warden ? warden->game_object_handle() : Transform{};
}

}  // namespace

JailerSearchEventPrisoner::~JailerSearchEventPrisoner()
{
    // The routines hold this state as a bare pointer and test only the jailer's handle after a
    // wait, so none may outlive the state. `StopAll` leaves out `_coInit`, which is why it is
    // stopped separately here, in `Enter` and in `Exit`.
    StopAll();
    StopRoutine(_coInit);
}

void JailerSearchEventPrisoner::StopAll()
{
    StopRoutine(_coSearch);
    StopRoutine(_coSearchMove);
    StopRoutine(_coWait);
    StopRoutine(_coBlockingWaiter);
    _isApproaching = false;
    _isExiting = false;
}

void JailerSearchEventPrisoner::Enter(JailerBase& jailer)
{
    if (_isEnter) {
        // Granted again while walking out: back to work instead of leaving.
        if (_isExiting && !jailer.IsFinish) {
            // `StopAll` ends the walk-out and clears `_isExiting`. With the flag still set, a
            // later `WalkOut` would return at once and the guard would never leave.
            StopAll();
            jailer.Stop();
            Execute(jailer);
        }
        return;
    }
    _isEnter = true;
    StopAll();
    StopRoutine(_coInit);
    const Transform entrance = Zuzeze::PrisonEvent::PrisonEventManager::GetTrPrisonEventRoomEnterance();
    if (!entrance) {
        _coInit = CoroutineUtil::CoroutineStart(Co_Init(Owner(), this));
        return;
    }
    Zuzeze::CameraController::ChangeTarget(entrance, 0.0f, CAMERA_WAIT_TIME_FIRST_WORK, {}, true);
    GetSearchPrisoner(entrance);
}

engine::Routine JailerSearchEventPrisoner::Co_Init(engine::Handle<JailerBase> jailer, JailerSearchEventPrisoner* self)
{
    const engine::Handle<engine::Animator> animator = jailer ? jailer->JailerAnimator() : engine::Handle<engine::Animator>{};
    if (animator) {
        animator->set_trigger(HASH_IS_INIT);
        // The trigger takes effect in the animator's next step.
        co_await engine::next_frame();
        // The time is compared without taking off whole cycles, so any value from 0.95 up ends the
        // wait, 1.3 included. An animator that disappears ends it too, and the guard starts work
        // without the animation.
        while (jailer && animator && animator->current_state_info(0).normalized_time < INIT_DONE_TIME) {
            co_await engine::next_frame();
        }
    }
    if (!jailer) co_return;
    // Emptied before `Execute`, because a finished and inactive guard goes from there through
    // `WalkOut` to `Exit`, which stops `_coInit` and would stop this routine in the middle of the
    // call.
    self->_coInit = {};
    self->Execute(*jailer);
}

void JailerSearchEventPrisoner::Execute(JailerBase& jailer)
{
    StopRoutine(_coBlockingWaiter);
    jailer.AnimatorSetParam_Float(JailerAnimations::ANIM_MOVE_VALUE, JailerAnimations::MOVE_VALUE_WALK);
    if (jailer.IsFinish) {
        WalkOut();
        return;
    }
    // `Execute` can be called while work is already going on, for example by a late clearing after
    // the give-up timer has resumed the patrol. The `running()` tests keep such a call from
    // starting a second patrol or poll over the first.
    if (!_coSearchMove.running()) _coSearchMove = CoroutineUtil::CoroutineStart(Co_Patrol(Owner(), this));
    if (!_coSearch.running()) _coSearch = CoroutineUtil::CoroutineStart(Co_Poll(Owner(), this));
}

engine::Routine JailerSearchEventPrisoner::Co_Poll(engine::Handle<JailerBase> jailer, JailerSearchEventPrisoner* self)
{
    while (jailer) {
        if (!IsActive(*jailer)) {
            self->_coSearch = {};
            self->Exit(*jailer);
            co_return;
        }
        if (jailer->IsFinish) {
            self->_coSearch = {};
            self->WalkOut();
            co_return;
        }
        // The entrance is read before the wait and used after it, so an event is acted on 0.25 s
        // after it was seen. An event that starts during the wait is picked up on the next round.
        const Transform entrance = Zuzeze::PrisonEvent::PrisonEventManager::GetTrPrisonEventRoomEnterance();
        co_await engine::wait_seconds(_searchDelay);
        if (!jailer) co_return;
        // An entrance gone during the wait counts as none found.
        if (!entrance) continue;
        self->_coSearch = {};
        StopRoutine(self->_coSearchMove);
        self->GetSearchPrisoner(entrance);
        co_return;
    }
}

engine::Routine JailerSearchEventPrisoner::Co_Patrol(engine::Handle<JailerBase> jailer, JailerSearchEventPrisoner* self)
{
    while (jailer) {
        if (!IsActive(*jailer)) {
            self->_coSearchMove = {};
            self->Exit(*jailer);
            co_return;
        }
        if (jailer->IsFinish) {
            self->_coSearchMove = {};
            self->WalkOut();
            co_return;
        }
        Zuzeze::WorldManager& world = Zuzeze::WorldManager::Instance();
        Transform destination;
        // `_track` names the end to walk to next and flips as soon as the destination is chosen.
        // From `Start` the legs are guard point, random cell, guard point and so on. A patrol that
        // was interrupted goes on with the other end, since only `Exit` resets the track.
        if (self->_track == ETrack::Start) {
            destination = world.GetGuardTargetPos(true);
            self->_track = ETrack::End;
        } else {
            destination = world.GetRandomRoom();
            self->_track = ETrack::Start;
        }
        // Without an agent only the patrol ends. The poll has its own handle and keeps looking for
        // events.
        if (!RunTo(*jailer, PositionOf(destination))) {
            self->_coSearchMove = {};
            co_return;
        }
        while (jailer && !Arrived(*jailer, ARRIVE_DISTANCE)) {
            co_await engine::next_frame();
        }
        if (!jailer) co_return;
        jailer->AnimationSetBool(JailerAnimations::ANIM_MOVE, false);
        co_await engine::wait_seconds(_idleDelay);
    }
}

void JailerSearchEventPrisoner::GetSearchPrisoner(const Transform& entrance)
{
    const engine::Handle<JailerBase> jailer = Owner();
    if (!jailer) return;
    if (!IsActive(*jailer)) {
        Exit(*jailer);
        return;
    }
    StopRoutine(_coSearch);
    StopRoutine(_coSearchMove);
    Zuzeze::CameraController::ChangeTarget(entrance, 0.0f, CAMERA_WAIT_TIME_MOVING, {}, true);
    _isApproaching = true;
    _coSearchMove = CoroutineUtil::CoroutineStart(Co_Approach(jailer, this, entrance));
}

engine::Routine JailerSearchEventPrisoner::Co_Approach(engine::Handle<JailerBase> jailer,
                                                       JailerSearchEventPrisoner* self, Transform entrance)
{
    // The camera shows the cell meanwhile.
    co_await engine::wait_seconds(_cameraWorkDelay);
    if (!jailer) co_return;
    const engine::Vector3 door = PositionOf(entrance);
    // Steps back from the door against the entrance's facing. With the door at (10, 0, 5) and a
    // forward of (0, 0, 1), the sprint ends at (10, 0, 2), and the slow walk from there to the
    // door runs along the facing.
    const engine::Vector3 front = entrance ? door - entrance->transform().forward() * FRONT_DISTANCE : door;
    // The walks run here rather than as the jailer's own walk, which a
    // dismissal stops: a dismissed guard still completes its approach.
    SetAgentSpeed(*jailer, MOVE_FAST_SPEED);
    Retarget(*jailer, entrance, front);
    engine::Routine sprint = Co_WalkInto(jailer, entrance, true);
    co_await sprint;
    if (!jailer) co_return;
    SetAgentSpeed(*jailer, MOVE_ENTER_SPEED);
    // `Co_WalkInto` reads its destination from the machine when it starts, so the door must be set
    // before the second walk is created.
    jailer->ChangeFsmTarget(entrance, door);
    engine::Routine enter = Co_WalkInto(jailer, entrance, static_cast<bool>(entrance));
    co_await enter;
    if (!jailer) co_return;
    self->_coSearchMove = {};
    self->WaitClearPrisonEvent();
}

engine::Routine JailerSearchEventPrisoner::Co_WalkInto(engine::Handle<JailerBase> jailer, Transform entrance,
                                                       bool isLookAt)
{
    const engine::Handle<engine::NavAgent> agent = jailer->Agent();
    const JailerBase::FSM* machine = jailer->GetFSM();
    if (!agent || machine == nullptr) co_return;
    RunTo(*jailer, machine->Destination());
    // The distance is squared while `BASE_DISTANCE` is compared as it stands, so the real radius
    // is its square root: a value of 0.04 would mean 0.2 units.
    while (jailer && agent &&
           (agent->destination() - jailer->transform().position()).sqr_magnitude() > JailerBase::BASE_DISTANCE) {
        co_await engine::next_frame();
    }
    if (!jailer || !agent) co_return;
    agent->set_is_stopped(true);
    jailer->AnimationSetBool(JailerAnimations::ANIM_MOVE, false);
    if (!isLookAt) co_return;
    const engine::Vector3 facing = entrance ? entrance->transform().forward() : jailer->transform().forward();
    Zuzeze::Util::Tween::LookAt(jailer->game_object_handle(), facing, JailerBase::LOOK_TIME);
    // Waits as long as the turn takes, so that the caller does not start the next walk while the
    // guard is still turning.
    co_await engine::wait_seconds(JailerBase::LOOK_TIME);
}

void JailerSearchEventPrisoner::WaitClearPrisonEvent()
{
    const engine::Handle<JailerBase> jailer = Owner();
    if (!jailer) return;
    _isApproaching = false;
    // A clear wait still armed from an earlier event is replaced: one
    // clearing spends one charge.
    StopRoutine(_coWait);
    _coWait = CoroutineUtil::CoroutineStart(Co_Wait(jailer, this));
    SetAgentSpeed(*jailer, MOVE_NORMAL_SPEED);
    Zuzeze::CameraController::ChangeTarget(WardenTransform(), 0.0f, 0.0f, {}, true);
}

engine::Routine JailerSearchEventPrisoner::Co_Wait(engine::Handle<JailerBase> jailer, JailerSearchEventPrisoner* self)
{
    StopRoutine(self->_coBlockingWaiter);
    self->_coBlockingWaiter = CoroutineUtil::CoroutineStart(Co_Blocking(jailer, self));
    while (jailer && !jailer->IsDone()) {
        co_await engine::next_frame();
    }
    if (!jailer) co_return;
    // Takes the report back so that it serves one wait only. If it stayed set, the next event's
    // wait would end on its first check.
    jailer->IsDone(false);
    // The give-up timer keeps running during this rest. Cleared after 3 s, the guard resumes at 5
    // s and `Execute` cancels the timer. Cleared after 6 s, the timer resumes the patrol at 7 s,
    // and the charge is still spent at 8 s.
    co_await engine::wait_seconds(_eventClearDelay);
    if (!jailer) co_return;
    self->_coWait = {};
    // The charge is spent before `Execute`, which reads `IsFinish`, so a boost that ends with this
    // charge leads straight to the walk-out.
    Zuzeze::Buff::BuffManager::UseGuardCount();
    if (jailer) self->Execute(*jailer);
}

engine::Routine JailerSearchEventPrisoner::Co_Blocking(engine::Handle<JailerBase> jailer,
                                                       JailerSearchEventPrisoner* self)
{
    co_await engine::wait_seconds(_blockingDelay);
    if (!jailer) co_return;
    self->_coBlockingWaiter = {};
    self->Execute(*jailer);
}

void JailerSearchEventPrisoner::WalkOut()
{
    const engine::Handle<JailerBase> jailer = Owner();
    // The patrol and the poll each notice `IsFinish` on their own, and a late clear wait can get
    // here as well. The flag lets the first call start the walk and keeps the others from starting
    // it over.
    if (!jailer || _isExiting) return;
    if (!IsActive(*jailer)) {
        Exit(*jailer);
        return;
    }
    StopRoutine(_coSearchMove);
    _isApproaching = false;
    _isExiting = true;
    _coSearchMove = CoroutineUtil::CoroutineStart(Co_WalkOut(jailer, this));
}

engine::Routine JailerSearchEventPrisoner::Co_WalkOut(engine::Handle<JailerBase> jailer, JailerSearchEventPrisoner* self)
{
    const engine::Vector3 exit =
        PositionOf(Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::Exit));
    co_await engine::wait_seconds(_idleDelay);
    if (!jailer) co_return;
    // If the run cannot start, the guard skips the walk and hides where it stands.
    if (RunTo(*jailer, exit)) {
        while (jailer && !Arrived(*jailer, ARRIVE_DISTANCE)) {
            co_await engine::next_frame();
        }
    }
    if (!jailer) co_return;
    self->_coSearchMove = {};
    self->Exit(*jailer);
}

void JailerSearchEventPrisoner::Exit(JailerBase& jailer)
{
    StopAll();
    StopRoutine(_coInit);
    jailer.Stop();
    _track = ETrack::Start;
    jailer.AnimatorSetParam_Float(JailerAnimations::ANIM_MOVE_VALUE, JailerAnimations::MOVE_VALUE_RUN);
    jailer.game_object().set_active(false);
    // Reopens `Enter` for the next grant. While the flag is set, `Enter` does nothing except turn
    // a departing guard around.
    _isEnter = false;
}

}  // namespace Zuzeze::Jailer
