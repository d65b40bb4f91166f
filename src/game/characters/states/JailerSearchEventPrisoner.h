#pragma once
// The rewarded guard's only state. It polls the running prison events every
// 0.25 s while it patrols between its start point and random cells, pausing
// 1 s at each end. For an event found it has the camera show the event's
// cell, waits 3 s while the camera is there, sprints to 3 units in front of
// the cell's entrance, walks into it and waits until the event's leader is
// cleared next to it; then it rests 2 s, spends one charge of its boost and
// works on. A give-up timer of 7 s resumes the work when the clearing does
// not come; the clear wait stays armed, so a later clearing still spends a
// charge. Once the boost is over (`IsFinish`) the next check walks the guard
// to the prison exit, where it hides.
//
// Agent speeds are set straight on the agent, outside the jailer's speed
// clamp. Every routine runs on the stage-wide host and is stopped by handle;
// a routine never stops itself through a call that stops its own handle.

#include "engine/Routine.h"
#include "engine/world/Animator.h"
#include "game/characters/states/JailerStates.h"

namespace Zuzeze::Jailer {

class JailerSearchEventPrisoner final : public JailerStateBase {
public:
    enum class ETrack : int { Start = 0, End = 1, Exit = 2 };
    using Transform = JailerBase::Transform;

    static constexpr float _searchDelay = 0.25f;
    static constexpr float _idleDelay = 1.0f;
    static constexpr float _cameraWorkDelay = 3.0f;
    static constexpr float _eventClearDelay = 2.0f;
    static constexpr float _blockingDelay = 7.0f;
    static inline const int HASH_IS_INIT = engine::Animator::string_to_hash("IsInit");

    static constexpr float CAMERA_WAIT_TIME_FIRST_WORK = 5.5f;
    static constexpr float CAMERA_WAIT_TIME_MOVING = 7.0f;
    static constexpr float MOVE_FAST_SPEED = 20.0f;
    static constexpr float MOVE_ENTER_SPEED = 4.0f;
    static constexpr float MOVE_NORMAL_SPEED = 4.0f;
    /// The entrance animation counts as played from this normalised time on.
    static constexpr float INIT_DONE_TIME = 0.95f;
    static constexpr float ARRIVE_DISTANCE = 0.1f;
    /// How far in front of the entrance the sprint ends.
    static constexpr float FRONT_DISTANCE = 3.0f;

    using JailerStateBase::JailerStateBase;
    ~JailerSearchEventPrisoner() override;

    /// Nothing while entered (but a guard granted again on its way out goes
    /// back to work); otherwise the entrance animation when no event runs,
    /// else the camera on the event's cell and the approach.
    void Enter(JailerBase& jailer) override;
    /// Work: the walk-out once finished, else the patrol and the poll.
    void Execute(JailerBase& jailer) override;
    /// Every routine stops; the guard hides.
    void Exit(JailerBase& jailer) override;

    /// Sends the guard to the cell entrance of a running event.
    void GetSearchPrisoner(const Transform& entrance);
    /// The guard stands in the entrance: wait for the clearing.
    void WaitClearPrisonEvent();

    [[nodiscard]] bool IsEntered() const { return _isEnter; }
    [[nodiscard]] bool IsStartingUp() const { return _coInit.running(); }
    [[nodiscard]] bool IsPatrolling() const { return _coSearchMove.running() && !_isExiting && !_isApproaching; }
    [[nodiscard]] bool IsPolling() const { return _coSearch.running(); }
    /// From the event found to the arrival in its entrance.
    [[nodiscard]] bool IsApproaching() const { return _isApproaching; }
    [[nodiscard]] bool IsWaitingClear() const { return _coWait.running(); }
    [[nodiscard]] bool IsGiveUpArmed() const { return _coBlockingWaiter.running(); }
    [[nodiscard]] bool IsWalkingOut() const { return _isExiting; }
    [[nodiscard]] ETrack Track() const { return _track; }

private:
    void StopAll();
    void WalkOut();
    static engine::Routine Co_Init(engine::Handle<JailerBase> jailer, JailerSearchEventPrisoner* self);
    static engine::Routine Co_Poll(engine::Handle<JailerBase> jailer, JailerSearchEventPrisoner* self);
    static engine::Routine Co_Patrol(engine::Handle<JailerBase> jailer, JailerSearchEventPrisoner* self);
    static engine::Routine Co_Approach(engine::Handle<JailerBase> jailer, JailerSearchEventPrisoner* self,
                                       Transform entrance);
    /// A walk to the machine's destination (squared distance within the
    /// jailer's hair), turning to the entrance's facing with `isLookAt`.
    static engine::Routine Co_WalkInto(engine::Handle<JailerBase> jailer, Transform entrance, bool isLookAt);
    static engine::Routine Co_WalkOut(engine::Handle<JailerBase> jailer, JailerSearchEventPrisoner* self);
    static engine::Routine Co_Wait(engine::Handle<JailerBase> jailer, JailerSearchEventPrisoner* self);
    static engine::Routine Co_Blocking(engine::Handle<JailerBase> jailer, JailerSearchEventPrisoner* self);

    ETrack _track = ETrack::Start;
    bool _isEnter = false;
    bool _isApproaching = false;
    bool _isExiting = false;
    engine::RoutineHandle _coInit;
    engine::RoutineHandle _coSearch;
    engine::RoutineHandle _coSearchMove;
    engine::RoutineHandle _coWait;
    engine::RoutineHandle _coBlockingWaiter;
};

}  // namespace Zuzeze::Jailer
