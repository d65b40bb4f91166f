/*
 * Walks a staff member to the stored destination, turns it and hands control back to the state
 * through a callback. Move starts Co_Move, which polls the distance each frame and leaves the turn
 * to a tween. The routine can be stopped through CoMove, but the tween cannot, so _moveSerial
 * tells its callback whether the move still counts.
 */
#include "game/characters/staff/StaffStateBase.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "game/characters/staff/StaffBase.h"
#include "game/world/util/CoroutineUtil.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::FacilityStaff::State {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("StaffStateBase", "#6FA7B8");
    return printer;
}

}  // namespace

StaffStateBase::StaffStateBase(StaffBase* staff) : _staff(staff)
{
    if (_staff == nullptr) Printer().Error("StaffStateBase", "스태프 클래스가 등록되어있지 않습니다.");
}

StaffStateBase::~StaffStateBase() { StopRoutine(CoMove); }

engine::Handle<StaffBase> StaffStateBase::Owner() const
{
    return _staff != nullptr ? _staff->self<StaffBase>() : engine::Handle<StaffBase>{};
}

void StaffStateBase::StopRoutine(engine::RoutineHandle& handle)
{
    if (handle.running()) Zuzeze::Util::CoroutineUtil::CoroutineStop(handle);
    handle = {};
}

StaffStateBase::Transform StaffStateBase::Target()
{
    if (!_target && _staff != nullptr) _target = _staff->game_object_handle();
    return _target;
}

void StaffStateBase::StopMove()
{
    StopRoutine(CoMove);
    // Makes a pending turn stale. A first Move raises the serial from 0 to 1 and its callback
    // carries 1; a state change then raises it to 2, and that callback returns without effect.
    ++_moveSerial;
    _moveRunning = false;
}

void StaffStateBase::Move(Action callback, float stateChageWaitTimer)
{
    StopMove();
    const engine::Handle<StaffBase> staff = Owner();
    // The earlier move is already dropped here, and the new callback will not run.
    if (!staff || !staff->Agent()) {
        Printer().Error("Move", "이동할 스태프나 에이전트가 없습니다.");
        return;
    }
    _moveRunning = true;
    CoMove = Zuzeze::Util::CoroutineUtil::CoroutineStart(
        Co_Move(staff, this, _moveSerial, std::move(callback), stateChageWaitTimer));
}

engine::Routine StaffStateBase::Co_Move(engine::Handle<StaffBase> staff, StaffStateBase* state, unsigned serial,
                                        Action callback, float turnTime)
{
    staff->AnimationSetBool(StaffAnimations::ANIM_MOVE, true);
    staff->Agent()->set_destination(state->_destination);
    staff->Agent()->set_is_stopped(false);
    // Measured against the agent's destination, so a new Destination() during the walk takes
    // effect with the next Move. A staff already within 0.1 passes without waiting a frame.
    while (staff && staff->Agent() &&
           (staff->Agent()->destination() - staff->transform().position()).magnitude() > ARRIVE_DISTANCE) {
        co_await engine::next_frame();
    }
    if (!staff || !staff->Agent() || state->_moveSerial != serial) co_return;
    staff->Agent()->set_is_stopped(true);
    staff->AnimationSetBool(StaffAnimations::ANIM_MOVE, false);
    // Emptied before the turn, because a turn of 0 calls back at once and a Move in that callback
    // would otherwise stop the routine it is running in.
    state->CoMove = {};
    const Transform target = state->Target();
    const engine::Vector3 facing = target ? target->transform().forward() : staff->transform().forward();
    // The turn ends on its own tween; a later move or a state change makes
    // its callback stale.
    Zuzeze::Util::Tween::LookAt(staff->game_object_handle(), facing, turnTime,
                                [staff, state, serial, callback = std::move(callback)] {
                                    if (!staff || state->_moveSerial != serial) return;
                                    // Cleared before the callback, which may start a new move and
                                    // set it again.
                                    state->_moveRunning = false;
                                    if (callback) callback();
                                });
}

}  // namespace Zuzeze::FacilityStaff::State
