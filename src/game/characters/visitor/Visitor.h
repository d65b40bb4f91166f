#pragma once
// A visitor of the visiting room: a pooled scene object with an agent, an
// animator and a look, driven by a small state machine of its own. It walks
// from the spawn point to a visitor side (or a waiting seat), sits, visits
// once its prisoner sits too, and walks out to be taken back by the pool.
// Visitors have no needs and no save data.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/Animator.h"
#include "engine/world/NavAgent.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "framework/pool/IPool.h"
#include "framework/util/BehaviourBase.h"
#include "game/characters/state/FiniteStateMachine.h"
#include "game/characters/state/IState.h"
#include "game/facilities/IInteractionable.h"

namespace Zuzeze::Common::ForFacility {
class VisitationRoomSeat;
struct VisitationWatingSeatInfo;
}  // namespace Zuzeze::Common::ForFacility

namespace Zuzeze::Visit {

enum class EVisitState : int { Visited = 0, Prograss = 1, Exit = 2 };

class VisitorAnimationController {
public:
    static constexpr const char* HASH_INTERACTION_VALUE = "interaction_value";
    static constexpr const char* HASH_MOVE = "is_move";
    static constexpr const char* HASH_SIT = "is_sit";
    static constexpr const char* HASH_ISINTERACTION = "is_Interaction";

    void ResetAnimator();
    void AnimatorSetBool(const std::string& hash, bool isOn);
    void SetAnimatorParam_Int(const std::string& hash, int value);
    /// The normalized time of the current state of the first layer; 0 without an animator.
    [[nodiscard]] float GetAnimatorStateInfo_NomalizedTime() const;

    engine::Handle<engine::Animator> _animator;
};

class Visitor : public Kavendro::Util::BehaviourBase,
                public Zuzeze::Common::IInteractionable,
                public Zuzeze::Pool::IPool {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using Action = std::function<void()>;
    using ReleaseAction = std::function<void(const Transform&)>;
    using RoomSeat = Zuzeze::Common::ForFacility::VisitationRoomSeat;
    using WatingSeat = Zuzeze::Common::ForFacility::VisitationWatingSeatInfo;

    static constexpr float ARRIVE_DISTANCE = 0.1f;
    static constexpr float TURN_TIME = 0.5f;

    Visitor() = default;
    /// A template copy starts without a state machine; the set-up parts are kept.
    Visitor(const Visitor& other);
    Visitor& operator=(const Visitor&) = delete;
    ~Visitor() override;

    /// Builds the state table and the state machine when missing.
    void Init();
    /// Appears at the spawn point with the look and walks to `seat`.
    void Spawn(const Transform& spawnPoint, const Transform& seat, const std::shared_ptr<engine::Mesh>& mesh,
               ReleaseAction releaseAction);
    void ChangeFSM(EVisitState state, const Transform& target, engine::Vector3 destination);
    /// From a waiting seat to a visitor side; the waiting seat is given back.
    void MovePrisonerVisit(const Transform& seat);
    /// Walks to the state machine's destination and then calls `callback`.
    void Move(Action callback);
    /// From the room seat: 0 to 3 is the talk, below 0 sends the visitor away.
    void ShowInteraction(int value) override;
    /// Off the agent and back to the spawner.
    void Release();
    void ReleaseWatingSeat();

    // --- IPool --------------------------------------------------------------------------
    Transform PoolObject() override { return game_object_handle(); }
    void ReturnPool() override;

    // --- what the room and the states read ----------------------------------------------
    [[nodiscard]] const engine::Handle<engine::NavAgent>& Agent() const { return _agent; }
    [[nodiscard]] VisitorAnimationController& AnimationController() { return _animationController; }
    [[nodiscard]] const Transform& TR_Head() const { return _headTR; }
    [[nodiscard]] Zuzeze::State::FiniteStateMachine<Visitor>* FSM() const { return _fsm.get(); }
    [[nodiscard]] Zuzeze::State::IState<Visitor>* GetState(EVisitState state) const;
    [[nodiscard]] bool IsMoving() const { return _coMove.running(); }

    /// The waiting seat held, if any.
    [[nodiscard]] const std::shared_ptr<WatingSeat>& WatingSeatInfo() const { return _watingSeatInfo; }
    void WatingSeatInfo(std::shared_ptr<WatingSeat> seat) { _watingSeatInfo = std::move(seat); }
    /// The room seat assigned, if any (cleared when the visit state is left).
    [[nodiscard]] RoomSeat* VisitorSeatInfo() const;
    void VisitorSeatInfo(const engine::Handle<RoomSeat>& seat) { _visitorSeat = seat; }

    /// Where visitors leave: the visitor start point on the extra stages, the exit elsewhere.
    [[nodiscard]] static Transform ExitPoint();

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    engine::Handle<engine::NavAgent> _agent;
    engine::Handle<engine::SkinnedMeshRenderer> _skinned;
    VisitorAnimationController _animationController;
    Transform _headTR;

private:
    static engine::Routine Co_Move(engine::Handle<Visitor> self, Action callback);
    void StopMove();
    void DropStates();

    std::shared_ptr<WatingSeat> _watingSeatInfo;
    engine::Handle<RoomSeat> _visitorSeat;
    std::unique_ptr<Zuzeze::State::FiniteStateMachine<Visitor>> _fsm;
    std::map<EVisitState, std::unique_ptr<Zuzeze::State::IState<Visitor>>> _stateDic;
    /// A dropped machine and table, kept until the next Init: they may be
    /// dropped from inside one of their own states.
    std::unique_ptr<Zuzeze::State::FiniteStateMachine<Visitor>> _retiredFsm;
    std::map<EVisitState, std::unique_ptr<Zuzeze::State::IState<Visitor>>> _retiredStates;
    ReleaseAction _releaseAction;
    engine::RoutineHandle _coMove;
};

}  // namespace Zuzeze::Visit
