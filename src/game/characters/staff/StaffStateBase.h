#pragma once
// The base of the staff's states: the owner, its target and destination,
// and the move every state walks with. A move walks the agent to the
// destination (within 0.1), stops it, turns the staff over the given time
// to face the way the target faces (its own way without a target) and calls
// back; a turn of 0 calls back at once. A new move, or leaving the state,
// drops the running one and its callback.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"

namespace Zuzeze::FacilityStaff {
class StaffBase;
}

namespace Zuzeze::FacilityStaff::State {

class StaffStateBase {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using Action = std::function<void()>;

    /// The staff stands within this distance of its destination on arrival.
    static constexpr float ARRIVE_DISTANCE = 0.1f;

    /// Logs when built without a staff.
    explicit StaffStateBase(StaffBase* staff);
    StaffStateBase(const StaffStateBase&) = delete;
    StaffStateBase& operator=(const StaffStateBase&) = delete;
    virtual ~StaffStateBase();

    virtual void Enter() = 0;
    virtual void Updater() = 0;
    virtual void Exit() = 0;

    void Move(Action callback, float stateChageWaitTimer);
    /// Drops the running move and its callback.
    void StopMove();
    [[nodiscard]] bool IsMoving() const { return _moveRunning; }

    [[nodiscard]] StaffBase* Staff() const { return _staff; }
    /// The target; unset, the staff's own object, which is then kept.
    Transform Target();
    void Target(const Transform& target) { _target = target; }
    [[nodiscard]] engine::Vector3 Destination() const { return _destination; }
    void Destination(engine::Vector3 destination) { _destination = destination; }

protected:
    /// The staff's handle, none without a staff.
    [[nodiscard]] engine::Handle<StaffBase> Owner() const;
    /// Stops a routine of the stage host and empties its handle.
    static void StopRoutine(engine::RoutineHandle& handle);

    StaffBase* _staff;
    engine::RoutineHandle CoMove;

private:
    static engine::Routine Co_Move(engine::Handle<StaffBase> staff, StaffStateBase* state, unsigned serial,
                                   Action callback, float turnTime);

    Transform _target;
    engine::Vector3 _destination{};
    unsigned _moveSerial = 0;
    bool _moveRunning = false;
};

}  // namespace Zuzeze::FacilityStaff::State
