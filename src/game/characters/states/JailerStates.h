#pragma once
// The jailers' states. The working loop of the intake and facility jailers:
// find a prisoner waiting for one of the jailer's conditions, walk to it,
// make it follow, gather more of the same condition until the train is full
// or none is left, and deliver the train (beds, a facility, the release
// desk); with nothing to do, patrol between the two ends. Beside it the
// afraid state of a riot (the guard's and the cleaner's states have their
// own files).
//
// No state ticks: each works from its Enter, from the done callback of a
// walk and from timed routines on the stage-wide host, which it stops by
// handle (also when it is destroyed with its jailer).

#include "engine/Routine.h"
#include "game/characters/JailerBase.h"
#include "game/characters/state/StateBase.h"

namespace Zuzeze::Common {
class FollowZone;
}

namespace Zuzeze::Jailer {

using EPrisonerCondition = Zuzeze::Prisoner::EPrisonerCondition;

class JailerStateBase : public Zuzeze::State::StateBase<JailerBase> {
public:
    explicit JailerStateBase(JailerBase& jailer) : StateBase(jailer), _jailer(&jailer) {}
    JailerStateBase(const JailerStateBase&) = delete;
    JailerStateBase& operator=(const JailerStateBase&) = delete;

protected:
    /// The jailer while it lives.
    [[nodiscard]] engine::Handle<JailerBase> Owner() const { return _jailer->self<JailerBase>(); }
    /// Whether this state is the jailer's current one.
    [[nodiscard]] bool IsCurrent(const JailerBase& jailer) const;
    /// A walk whose arrival runs this state's Execute. A state left before
    /// the arrival (a riot's end, a late pick-up callback) may leave the
    /// walk running, as the patrols steer the agent without it: its arrival
    /// then belongs to a state that is gone and is dropped.
    void WalkThenExecute(JailerBase& jailer, float minimumDistance, bool isLookAt);
    static void StopRoutine(engine::RoutineHandle& handle);

    JailerBase* _jailer;
};

enum class ETrack : int { Start = 0, End = 1 };

/// Search: ask the registry; with nothing found patrol and poll.
class JailerSearchPrisoner final : public JailerStateBase {
public:
    static constexpr float _searchDelay = 0.25f;
    static constexpr float _idleDelay = 1.0f;
    static constexpr float ARRIVE_DISTANCE = 0.1f;

    using JailerStateBase::JailerStateBase;
    ~JailerSearchPrisoner() override;
    void Enter(JailerBase& jailer) override;
    void Execute(JailerBase& jailer) override;
    void Exit(JailerBase& jailer) override;

    [[nodiscard]] bool IsPatrolling() const { return _coSearchMove.running(); }
    [[nodiscard]] bool IsPolling() const { return _coSearch.running(); }

private:
    void GetSearchPrisoner(JailerBase& jailer, const JailerBase::PrisonerHandle& prisoner);
    static engine::Routine Co_Patrol(engine::Handle<JailerBase> jailer, JailerSearchPrisoner* self);
    static engine::Routine Co_Poll(engine::Handle<JailerBase> jailer, JailerSearchPrisoner* self);

    ETrack _track = ETrack::Start;
    engine::RoutineHandle _coSearch;
    engine::RoutineHandle _coSearchMove;
    /// Taken by the poll and waiting out its delay.
    JailerBase::PrisonerHandle _polled;
};

/// Following: walk to the target and make it follow.
class JailerFollowPrisoner final : public JailerStateBase {
public:
    static constexpr float WAIT_BLOCKING = 1.0f;
    static constexpr float MIN_DISTANCE = 1.0f;
    static constexpr float KEY_DISTANCE = 5.0f;
    static constexpr int WAIT_TIME = 10;

    using JailerStateBase::JailerStateBase;
    ~JailerFollowPrisoner() override;
    void Enter(JailerBase& jailer) override;
    /// Arrival at the target.
    void Execute(JailerBase& jailer) override;
    void Exit(JailerBase& jailer) override;

    [[nodiscard]] bool IsTimeOutRunning() const { return _coTimeOutCorutine.running(); }

private:
    void OnFilled(JailerBase& jailer);
    void CheckMaximumPrisoner(JailerBase& jailer);
    [[nodiscard]] static bool IsPrisonEventCondition(EPrisonerCondition condition);
    void StopCorutineConditionChecker();
    void StopCorutineTimeOutChecker();
    static engine::Routine Co_TimeOut(engine::Handle<JailerBase> jailer, JailerFollowPrisoner* self);
    static engine::Routine Co_ConditionChecker(engine::Handle<JailerBase> jailer, JailerFollowPrisoner* self);

    JailerBase::PrisonerHandle _targetPrisoner;
    engine::RoutineHandle _coTimeOutCorutine;
    engine::RoutineHandle _coPrisonerChecker;
};

/// FindPrisner: empty the pick-up zone into the train.
class JailerPrisonerFinder final : public JailerStateBase {
public:
    static constexpr float DEFALUT_DISTANCE = 0.1f;
    static constexpr float FILL_TIME = 1.0f;

    using JailerStateBase::JailerStateBase;
    void Enter(JailerBase& jailer) override;
    void Execute(JailerBase& jailer) override;
    void Exit(JailerBase& jailer) override;

private:
    void PrisonerNewRoom(JailerBase& jailer);

    engine::Handle<Zuzeze::Common::FollowZone> _followZone;
    bool _isExit = false;
};

/// Take: walk the train to the place that serves its condition.
class JailerTransportPrisoner final : public JailerStateBase {
public:
    static constexpr float DEFALUT_DISTANCE = 0.1f;

    using JailerStateBase::JailerStateBase;
    void Enter(JailerBase& jailer) override;
    void Execute(JailerBase& jailer) override;
    void Exit(JailerBase& jailer) override;

    /// The state a delivery of `condition` goes on with; Search, logged,
    /// for a condition no delivery serves.
    [[nodiscard]] static EJailerState NextState(EPrisonerCondition condition);
};

/// FindEmptyRoom: bed after bed until the train is empty.
class JailerRoomFinder final : public JailerStateBase {
public:
    static constexpr float _delay = 0.5f;
    static constexpr float _idleDelay = 1.0f;
    static constexpr float DEFALUT_DISTANCE = 0.1f;

    using JailerStateBase::JailerStateBase;
    ~JailerRoomFinder() override;
    void Enter(JailerBase& jailer) override;
    void Execute(JailerBase& jailer) override;
    void Exit(JailerBase& jailer) override;

private:
    static engine::Routine Co_Check(engine::Handle<JailerBase> jailer, JailerRoomFinder* self);
    static engine::Routine Co_Patrol(engine::Handle<JailerBase> jailer, JailerRoomFinder* self);

    ETrack _track = ETrack::Start;
    engine::RoutineHandle _coCheck;
    engine::RoutineHandle _coSearchMove;
};

/// Support: the train is at the facility; back to the search.
class JailerSupportPrisonerState final : public JailerStateBase {
public:
    static constexpr float DEFALUT_DISTANCE = 0.1f;

    using JailerStateBase::JailerStateBase;
    void Enter(JailerBase& jailer) override;
    void Execute(JailerBase& jailer) override;
    void Exit(JailerBase& /*jailer*/) override {}
};

/// Release: the desk took the train; walk home.
class JailerReleasePrisoner final : public JailerStateBase {
public:
    static constexpr float _delay = 1.0f;

    using JailerStateBase::JailerStateBase;
    ~JailerReleasePrisoner() override;
    void Enter(JailerBase& jailer) override;
    void Execute(JailerBase& jailer) override;
    void Exit(JailerBase& /*jailer*/) override {}

private:
    engine::RoutineHandle _coStart;
};

/// Event_Afraid: the jailer cowers while a riot it met runs, calling for
/// help over its head every 2 s. Without a head anchor it only takes the pose.
class JailerPrisonerEvent final : public JailerStateBase {
public:
    static constexpr float WAIT_EMOJI_LOOP = 2.0f;

    using JailerStateBase::JailerStateBase;
    ~JailerPrisonerEvent() override;
    /// The afraid pose, then the call for help.
    void Enter(JailerBase& jailer) override;
    /// (Re)starts the call for help; one runs at a time.
    void Execute(JailerBase& jailer) override;
    /// The call for help stops; the tired emoji over the head; the pose ends.
    void Exit(JailerBase& jailer) override;

    [[nodiscard]] bool IsCallingForHelp() const { return _coCallHelp.running(); }

private:
    static engine::Routine Co_CallHelp(engine::Handle<JailerBase> jailer, JailerPrisonerEvent* self);

    engine::RoutineHandle _coCallHelp;
};

}  // namespace Zuzeze::Jailer
