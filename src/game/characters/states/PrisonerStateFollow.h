#pragma once
// A prisoner that walks to a spot and waits there (pick-up zone, a facility's
// line) or follows a train slot. Entering walks to the machine's destination;
// Execute (a train took the prisoner) starts the per-frame distance check
// against the followed transform, in bands: beyond 1.5 it walks (faster
// beyond a squared 8, not at all towards a place more than 10 away), between
// 0.25 and 1.5 it stands, within 0.25 nothing changes.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/NavAgent.h"
#include "game/characters/state/StateBase.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateFollow : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    static constexpr float TARGET_MIN_DISTANCE = 1.5f;
    static constexpr float TARGET_MAX_DISTANCE = 8.0f;
    static constexpr float MIN_DESTINATION = 0.25f;
    static constexpr float MAX_DESTINATION = 100.0f;
    static constexpr float IDLE_TIME = 3.0f;

    explicit PrisonerStateFollow(PrisonerBase& prisoner);

    void Enter(PrisonerBase& entity) override;
    void Execute(PrisonerBase& entity) override;
    void Exit(PrisonerBase& entity) override;

    /// One check of the distance routine with the distance `d` to the
    /// followed transform.
    void FollowerDistance(float d);
    [[nodiscard]] bool IsDistanceRunning() const { return _coFollow.running(); }
    [[nodiscard]] float AccelerationSpeed() const { return _accelerationSpeed; }

protected:
    virtual void _Enter() {}
    virtual void _Exit() {}

private:
    void CheckMove();
    void WalkPrisoner(float sqrDistance);
    void IdlePrisoner();
    void SetUpper(int value);
    void PlayWaitIdleAnim();
    void StopWaitIdleAnim();
    static engine::Routine Co_DistanceDestination(engine::Handle<PrisonerBase> prisoner, PrisonerStateFollow* state);
    static engine::Routine Co_WaitIdle(engine::Handle<PrisonerBase> prisoner);

    engine::Handle<PrisonerBase> _entity;
    engine::Handle<engine::NavAgent> _agent;
    engine::Handle<engine::GameObject> _followTarget;
    float _defaultSpeed = 0.0f;
    float _accelerationSpeed = 0.0f;
    engine::RoutineHandle _coFollow;
    engine::RoutineHandle _coAnim;
    bool _animStarted = false;
};

}  // namespace Zuzeze::Prisoner
