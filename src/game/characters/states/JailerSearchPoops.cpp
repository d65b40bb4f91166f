/*
 * Runs the cleaner's work as two loops, a patrol and a search, that `Execute` starts side by side
 * and that a found mess replaces with a walk, a turn and a wait. Unlike the patrol, the walks to
 * the mess and to the exit are the jailer's own `Move`, so they have no routine handle and
 * continue through callbacks. `_isGoingToPoop` and `_isExiting` mark those two walks for that
 * reason. The end of the wait and the watchdog both lead back to `Execute`, which starts only what
 * is not running.
 */
#include "game/characters/states/JailerSearchPoops.h"

#include <cmath>

#include "app/LogClassPrinter.h"
#include "engine/Engine.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/world/WorldManager.h"
#include "game/world/common/ELocation.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::Jailer::State {

namespace {

using Zuzeze::Util::CoroutineUtil;
using Transform = JailerBase::Transform;

Kavendro::Util::LogClassPrinter& Printer()
{
    // Built on the first call and shared by all cleaners. A function that calls `Begin` closes the
    // log on each way out, with `End` or, on an early return, with `Stop`.
    static Kavendro::Util::LogClassPrinter printer("JailerSearchPoops", "#80f0f0");
    return printer;
}

// Hiding the cleaner does not end its routines, which run on another host. The loops test this on
// each round and leave through `Exit`.
[[nodiscard]] bool IsActive(const JailerBase& jailer) { return jailer.game_object().active_in_hierarchy(); }

[[nodiscard]] engine::Vector3 PositionOf(const Transform& t) { return t ? t->transform().position() : engine::Vector3{}; }

/// Agent off, the machine's target and destination set, agent on: the next
/// walk starts from where the cleaner stands.
void Retarget(JailerBase& jailer, const Transform& target, engine::Vector3 destination)
{
    const engine::Handle<engine::NavAgent>& agent = jailer.Agent();
    if (agent) agent->set_enabled(false);
    jailer.ChangeFsmTarget(target, destination);
    if (agent) agent->set_enabled(true);
}

}  // namespace

JailerSearchPoops::~JailerSearchPoops()
{
    // The routines keep a bare pointer to this state, so they must be stopped before it goes.
    // `StopAll` does not cover `_coInit`.
    StopAll();
    StopRoutine(_coInit);
}

void JailerSearchPoops::StopAll()
{
    StopRoutine(_coSearch);
    StopRoutine(_coSearchMove);
    StopRoutine(_coWait);
    StopRoutine(_coBlockingWaiter);
    StopRoutine(_coExitMove);
    _isGoingToPoop = false;
    _isFound = false;
}

void JailerSearchPoops::Enter(JailerBase& jailer)
{
    Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Enter");
    log.Begin();
    if (_isEnter) {
        // Granted again while walking out: back to work instead of leaving.
        if (_isExiting && !jailer.IsFinish) {
            // Cleared by hand, because `StopAll` resets the two mess flags but not this one.
            _isExiting = false;
            StopAll();
            // The exit walk has no handle that `StopAll` could stop, so the jailer itself has to
            // end it. If it went on, its callback would call `Exit` and hide a cleaner that is
            // back at work.
            jailer.Stop();
            Execute(jailer);
        }
        log.Stop("already entered");
        return;
    }
    _isEnter = true;
    log.Log("is Init");
    StopAll();
    StopRoutine(_coInit);
    _isExiting = false;
    _coInit = CoroutineUtil::CoroutineStart(Co_Init(Owner(), this));
    log.End();
}

engine::Routine JailerSearchPoops::Co_Init(engine::Handle<JailerBase> jailer, JailerSearchPoops* self)
{
    // The frame's wait lets `Enter` store the handle in `_coInit` before this routine goes on and
    // empties it.
    co_await engine::next_frame();
    if (!jailer) co_return;
    const engine::Handle<engine::Animator> animator = jailer->JailerAnimator();
    if (animator) animator->set_trigger(HASH_IS_INIT);
    // The whole cycles are taken off, so only the place within the current cycle counts: 2.96
    // gives 0.96 and ends the wait, while 1.3 gives 0.3 and waits on. A missing animator skips the
    // wait.
    while (jailer && animator &&
           std::fmod(animator->current_state_info(0).normalized_time, 1.0f) < INIT_DONE_TIME) {
        co_await engine::next_frame();
    }
    if (!jailer) co_return;
    self->_coInit = {};
    self->Execute(*jailer);
}

void JailerSearchPoops::Execute(JailerBase& jailer)
{
    StopRoutine(_coBlockingWaiter);
    jailer.AnimatorSetParam_Float(JailerAnimations::ANIM_MOVE_VALUE, JailerAnimations::MOVE_VALUE_WALK);
    if (jailer.IsFinish) {
        WalkOut();
        return;
    }
    // Each loop is started only if it is not running, because a clearing that comes after the
    // watchdog calls this again while the cleaner is already at work.
    if (!_coSearchMove.running()) _coSearchMove = CoroutineUtil::CoroutineStart(Co_Patrol(Owner(), this));
    if (!_coSearch.running()) _coSearch = CoroutineUtil::CoroutineStart(Co_Search(Owner(), this));
}

engine::Routine JailerSearchPoops::Co_Patrol(engine::Handle<JailerBase> jailer, JailerSearchPoops* self)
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
        // The track flips when a leg is chosen, not when it is finished, so a patrol broken off by
        // a mess continues with the other end. `Exit` sets it back to `Start`.
        if (self->_track == ETrack::Start) {
            destination = world.GetGuardTargetPos(true);
            self->_track = ETrack::End;
        } else {
            destination = world.GetRandomRoom();
            self->_track = ETrack::Start;
        }
        const engine::Handle<engine::NavAgent> agent = jailer->Agent();
        if (!agent) {
            self->_coSearchMove = {};
            co_return;
        }
        agent->set_is_stopped(false);
        jailer->AnimationSetBool(JailerAnimations::ANIM_MOVE, true);
        agent->set_destination(PositionOf(destination));
        while (jailer && agent && (agent->destination() - jailer->transform().position()).magnitude() > ARRIVE_DISTANCE) {
            co_await engine::next_frame();
        }
        if (!jailer) co_return;
        jailer->AnimationSetBool(JailerAnimations::ANIM_MOVE, false);
        co_await engine::wait_seconds(_idleDelay);
    }
}

engine::Routine JailerSearchPoops::Co_Search(engine::Handle<JailerBase> jailer, JailerSearchPoops* self)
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
        const Transform spot = Zuzeze::Toilet::ToiletStateHelper::GetPoopPos();
        // The position is copied before the wait, and the walk later uses this copy rather than
        // the mess's transform. A mess that disappears during the wait is dropped by the test of
        // `spot` below.
        const engine::Vector3 at = PositionOf(spot);
        self->_isFound = static_cast<bool>(spot);
        co_await engine::wait_seconds(_searchDelay);
        if (!jailer) co_return;
        if (!spot) continue;
        // `GetSearchPoop` stops `_coSearch`. Were the handle still set, this routine would stop
        // itself before the walk is started.
        self->_coSearch = {};
        self->_isFound = false;
        StopRoutine(self->_coSearchMove);
        self->GetSearchPoop(at);
        co_return;
    }
}

void JailerSearchPoops::GetSearchPoop(engine::Vector3 position)
{
    const engine::Handle<JailerBase> jailer = Owner();
    if (!jailer) return;
    if (!IsActive(*jailer)) {
        Exit(*jailer);
        return;
    }
    StopRoutine(_coSearch);
    StopRoutine(_coSearchMove);
    _isGoingToPoop = true;
    _coSearchMove = CoroutineUtil::CoroutineStart(Co_MoveToPoop(jailer, this, position));
}

engine::Routine JailerSearchPoops::Co_MoveToPoop(engine::Handle<JailerBase> jailer, JailerSearchPoops* self,
                                                 engine::Vector3 position)
{
    co_await engine::next_frame();
    if (!jailer) co_return;
    Retarget(*jailer, {}, position);
    // From here the walk belongs to `Move`, and this routine is about to end. `_isGoingToPoop`
    // stays true until the arrival callback, so the state still reports the walk.
    self->_coSearchMove = {};
    // No turn is asked of the walk, because `WaitClearPrisonEvent` turns the cleaner itself and
    // starts the wait once that is done.
    jailer->Move(POOP_DISTANCE, false, [jailer, self, position] {
        if (!jailer) return;
        self->_isGoingToPoop = false;
        self->WaitClearPrisonEvent(position);
    });
}

void JailerSearchPoops::WaitClearPrisonEvent(engine::Vector3 position)
{
    const engine::Handle<JailerBase> jailer = Owner();
    if (!jailer) return;
    const engine::Vector3 to = position - jailer->transform().position();
    // The height is dropped so that the cleaner turns on the spot without tilting. From (1, 0, 3)
    // to a mess at (4, 1, 7) the difference is (3, 1, 4) and the direction used is (3, 0, 4).
    jailer->LookTarget({to.x, 0.0f, to.z}, [jailer, this] {
        if (!jailer) return;
        StopRoutine(_coWait);
        _coWait = CoroutineUtil::CoroutineStart(Co_Wait(jailer, this));
    });
}

engine::Routine JailerSearchPoops::Co_Wait(engine::Handle<JailerBase> jailer, JailerSearchPoops* self)
{
    StopRoutine(self->_coBlockingWaiter);
    self->_coBlockingWaiter = CoroutineUtil::CoroutineStart(Co_Blocking(jailer, self));
    while (jailer && !jailer->IsDone()) {
        co_await engine::next_frame();
    }
    if (!jailer) co_return;
    // Uses up the report; left set, it would end the wait for the next mess at once.
    jailer->IsDone(false);
    // The watchdog runs on through the rest. A mess cleaned after 6 s has the cleaner working
    // again at 7 s, and the `Execute` at 8 s then finds the loops running.
    co_await engine::wait_seconds(_eventClearDelay);
    if (!jailer) co_return;
    self->_coWait = {};
    self->Execute(*jailer);
}

engine::Routine JailerSearchPoops::Co_Blocking(engine::Handle<JailerBase> jailer, JailerSearchPoops* self)
{
    co_await engine::wait_seconds(_blockingDelay);
    if (!jailer) co_return;
    // `Execute` begins by stopping `_coBlockingWaiter`, so the watchdog lets go of its handle
    // first. `_coWait` is left alone and can still take a later report.
    self->_coBlockingWaiter = {};
    self->Execute(*jailer);
}

void JailerSearchPoops::WalkOut()
{
    const engine::Handle<JailerBase> jailer = Owner();
    if (!jailer) return;
    StopRoutine(_coExitMove);
    if (!IsActive(*jailer)) {
        Exit(*jailer);
        return;
    }
    // Set before the walk starts, so that an `Enter` during it can turn the cleaner back to work.
    _isExiting = true;
    const Transform exit = Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::Exit);
    Retarget(*jailer, exit, PositionOf(exit));
    jailer->Move(EXIT_DISTANCE, true, [jailer, this] {
        if (jailer) Exit(*jailer);
    });
}

void JailerSearchPoops::Exit(JailerBase& jailer)
{
    Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Exit");
    log.Begin();
    StopAll();
    StopRoutine(_coInit);
    _isExiting = false;
    _track = ETrack::Start;
    if (const engine::Handle<engine::Animator> animator = jailer.JailerAnimator()) animator->set_trigger(HASH_IS_INIT);
    // Undoes the walking pace that `Execute` set, so the animator is left at its running value.
    jailer.AnimatorSetParam_Float(JailerAnimations::ANIM_MOVE_VALUE, JailerAnimations::MOVE_VALUE_RUN);
    jailer.game_object().set_active(false);
    _isEnter = false;
    log.End();
}

}  // namespace Zuzeze::Jailer::State
