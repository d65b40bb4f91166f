#pragma once
// The hired characters that take the walking work off the warden. Every kind
// is a character with a navigation agent, an animator, a train of followers
// and a table of states run by its own state machine; the kinds differ only
// in the states they register. Intake and facility jailers come up by
// themselves once the stage's navigation surface is built and their spawn
// animation has played; the guard and the cleaner are set up and dismissed
// by the stage root while their boost lasts.
//
// The state objects belong to the jailer's table and stop their own timed
// routines when they are destroyed, so nothing runs on for a jailer that is
// gone. The move routine runs on the jailer itself.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "engine/world/NavAgent.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "game/characters/EPartsType.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/characters/looks/PrisonerTransform.h"
#include "game/characters/event/IEventableJailer.h"
#include "game/characters/state/FiniteStateMachine.h"
#include "game/characters/state/IState.h"
#include "game/world/character/CharacterBase.h"

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Jailer {

/// The keys of a jailer's state table.
enum class EJailerState : int {
    Search = 0,
    FindPrisner = 1,
    Following = 2,
    Take = 3,
    FindEmptyRoom = 4,
    Support = 5,
    Release = 6,
    Event_Afraid = 7,
    RV_Guard = 8,
};

[[nodiscard]] const char* EJailerStateName(EJailerState state);

/// The animator parameters every jailer drives.
struct JailerAnimations {
    static inline const int ANIM_MOVE = engine::Animator::string_to_hash("is_move");
    static inline const int ANIM_MOVE_VALUE = engine::Animator::string_to_hash("move_value");
    static inline const int ANIM_AFRAID = engine::Animator::string_to_hash("is_afraid");
    static constexpr float MOVE_VALUE_WALK = 0.0f;
    static constexpr float MOVE_VALUE_RUN = 1.0f;
};

/// A run-time part a copy of the jailer starts without.
template <class T>
struct FreshOnCopy {
    T value{};
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy& /*other*/) {}
    FreshOnCopy& operator=(const FreshOnCopy& /*other*/) { return *this; }
};

class JailerBase : public Zuzeze::Character::CharacterBase, public Zuzeze::PrisonEvent::IEventableJailer {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;
    using EPrisonerCondition = Zuzeze::Prisoner::EPrisonerCondition;
    using State = Zuzeze::State::IState<JailerBase>;
    using StateTable = std::map<EJailerState, std::unique_ptr<State>>;
    using FSM = Zuzeze::State::FiniteStateMachine<JailerBase>;

    static constexpr float BASE_DISTANCE = 0.05f;
    static constexpr float MIN_MOVE_SPEED = 1.0f;
    static constexpr float MAX_MOVE_SPEED = 8.0f;
    static constexpr float BASE_ANIMATION_SPEED = 2.0f;
    static constexpr float LOOK_TIME = 0.5f;
    /// The spawn animation counts as played from this normalised time on.
    static constexpr float SPAWN_DONE_TIME = 0.95f;

    JailerBase() = default;
    JailerBase(const JailerBase&) = default;
    JailerBase& operator=(const JailerBase&) = delete;
    ~JailerBase() override;

    // --- life -------------------------------------------------------------------------
    /// The start-up routine: waits for the navigation surface, then (but for
    /// a guard or a jailer restored into a riot) for the spawn animation.
    void on_start() override;
    /// Full set-up of a working jailer.
    virtual void Init();
    /// Set-up of a boost jailer; nothing when it was set up already.
    void InitHelper();
    /// Dismissal of a boost jailer: the next activation sets it up again.
    void ReleaseHelper();

    // --- states -----------------------------------------------------------------------
    /// A key missing from the table is logged and `Search` is entered
    /// instead; when that is missing too, the state stays as it is.
    void ChangeFSM(EJailerState state, const Transform& target, engine::Vector3 destination);
    void ChangeFsmTarget(const Transform& target, engine::Vector3 destination);
    [[nodiscard]] FSM* GetFSM() const { return _fsm.value.get(); }
    [[nodiscard]] State* GetState(EJailerState key) const;
    [[nodiscard]] const StateTable& StateDic() const { return _stateDic.value; }

    // --- movement ---------------------------------------------------------------------
    /// Walks to the machine's destination until the squared distance is at
    /// most `minimumDistance` + BASE_DISTANCE; with `isLookAt`, turns in
    /// LOOK_TIME to the target's facing before `doneCallback`.
    void Move(float minimumDistance, bool isLookAt, Action doneCallback);
    void Stop();
    [[nodiscard]] bool IsMoveRunning() const { return _coMove.value.running(); }
    /// Turns in LOOK_TIME to face `direction`, then calls back.
    void LookTarget(engine::Vector3 direction, Action doneCallback);
    /// The speed parts summed and held within [MIN_MOVE_SPEED, MAX_MOVE_SPEED].
    [[nodiscard]] float MoveSpeed() const override;
    void _ApplySpeed() override;

    // --- prison events ----------------------------------------------------------------
    /// The target started a riot: walk to the centre of its cell and be afraid there.
    void SetEvent(Zuzeze::Prisoner::PrisonerBase& prisoner);
    void ChangeEventState(engine::Vector3 position);
    void OnJailerEvent(Zuzeze::PrisonEvent::PrisonEventManager::EPrisonEvnetType /*type*/) override {}
    void SetJailerEvent(bool /*isEvent*/) override {}
    void RegistInEventManager() override;
    /// A riot is restored around this jailer: it comes up afraid at `position`.
    void SetJailerPosition(engine::Vector3 position) override;
    void IsEventDone() override;
    [[nodiscard]] std::string GetName() const override { return name(); }
    [[nodiscard]] bool HasLoadInvoke() const { return static_cast<bool>(_loadInvoke.value); }

    // --- save -------------------------------------------------------------------------
    /// A saved train: `amount` common prisoners of `condition` follow again.
    void LoadPrisoner(EPrisonerCondition condition, int amount);
    [[nodiscard]] const std::vector<PrisonerHandle>* GetPrisonerBases() const;

    // --- accessors --------------------------------------------------------------------
    [[nodiscard]] const std::vector<EPrisonerCondition>& SearchCondition() const { return _searchCondition; }
    void ReverseSearchCondition();
    [[nodiscard]] const engine::Handle<engine::NavAgent>& Agent() const { return _agent; }
    [[nodiscard]] const PrisonerHandle& TargetPrisoner() const { return _targetPrisoner; }
    void SetTargetPrisoner(const PrisonerHandle& prisoner) { _targetPrisoner = prisoner; }
    [[nodiscard]] EPrisonerCondition CurrentJobCondition() const { return _currentJobCondition; }
    void SetCondition(EPrisonerCondition condition) { _currentJobCondition = condition; }
    [[nodiscard]] engine::Vector3 SpawnVector() const { return _spawnVector; }
    /// The far end of the patrol; the own position, logged, without one.
    [[nodiscard]] engine::Vector3 FinishVector() const;
    [[nodiscard]] engine::Handle<engine::SkinnedMeshRenderer> Skin() const { return _skin; }
    [[nodiscard]] engine::Handle<engine::Animator> JailerAnimator() const { return _animator; }
    [[nodiscard]] bool IsDone() const { return _isDone; }
    void IsDone(bool done) { _isDone = done; }
    [[nodiscard]] bool IsInitHelper() const { return _isInitHelper; }
    void ColliderEnabled(bool enabled);
    void AnimationSetBool(int id, bool value);
    void AnimatorSetParam_Float(int id, float value);
    [[nodiscard]] Transform GetJailerParts(Zuzeze::Prisoner::EPartsType type) { return _jailerParts.GetPartsType(type); }

    void visit_refs(engine::RefVisitor& v) override;

    // --- template ---------------------------------------------------------------------
    /// The conditions this jailer serves, in priority order.
    std::vector<EPrisonerCondition> _searchCondition;
    engine::Handle<engine::NavAgent> _agent;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Collider> _collider;
    engine::Handle<engine::SkinnedMeshRenderer> _skin;
    Zuzeze::Prisoner::PrisonerTransform _jailerParts;
    Transform _endPos;
    /// Set when a boost jailer is dismissed.
    bool IsFinish = false;

protected:
    /// The kind fills the table.
    virtual void AddState(StateTable& table) = 0;

private:
    static engine::Routine Co_StartUp(engine::Handle<JailerBase> self);
    static engine::Routine Co_Move(engine::Handle<JailerBase> self, float minimumDistance, bool isLookAt,
                                   Action doneCallback);
    /// The train at this kind's capacity (kept when it is set up already).
    void InitTrain();

    PrisonerHandle _targetPrisoner;
    EPrisonerCondition _currentJobCondition = EPrisonerCondition::None;
    engine::Vector3 _spawnVector{};
    FreshOnCopy<std::unique_ptr<FSM>> _fsm;
    FreshOnCopy<StateTable> _stateDic;
    FreshOnCopy<engine::RoutineHandle> _coMove;
    bool _isDone = false;
    bool _isInitHelper = false;
    FreshOnCopy<Action> _loadInvoke;
};

/// Intake and release: pick-up zone to beds, cells to the release desk.
class InOutJailer : public JailerBase {
protected:
    void AddState(StateTable& table) override;
};

/// Takes prisoners with a need to the facility that serves it and back.
class FacilityJailer : public JailerBase {
protected:
    void AddState(StateTable& table) override;
};

/// The temporary guard of the rewarded guard boost.
class GuardJailer : public JailerBase {
public:
    static inline const int IS_ATTACK = engine::Animator::string_to_hash("Attack");

    /// The guard works only once the stage root sets it up.
    void Init() override {}
    void AnimationOnTrigger(bool isOn, Action hitCallback) override;
    void ClearEventPrisoner() override { IsDone(true); }
    /// Bound to the attack animation.
    void OnHitParticle();

    void visit_refs(engine::RefVisitor& v) override;

    Transform _weapon;
    engine::Handle<engine::ParticleEmitter> _gunShot;
    engine::Vector3 _weaponOriginAngle{0.0f, 180.0f, -90.0f};
    engine::Vector3 _weaponShotAngle{17.6f, 126.5f, -72.3f};

protected:
    void AddState(StateTable& table) override;

private:
    Action _hitCallback;
};

/// The temporary cleaner of the rewarded cleaner boost.
class CleanerJailer : public JailerBase {
public:
    static inline const int IS_ATTACK = engine::Animator::string_to_hash("Attack");

    void Init() override { InitHelper(); }
    void AnimationOnTrigger(bool isOn, Action hitCallback) override;
    void ClearEventPrisoner() override;
    /// Bound to the cleaning animation.
    void OnHitParticle();

protected:
    void AddState(StateTable& table) override;

private:
    Action _hitCallback;
};

/// A retired kind: it registers no state.
class Superintend : public JailerBase {
protected:
    void AddState(StateTable& table) override;
};

}  // namespace Zuzeze::Jailer
