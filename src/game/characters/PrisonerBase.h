#pragma once
// A prisoner: a pooled scene object with an agent, an animator, a skinned
// body, props, anchors and a head bubble, driven by its state machine over
// its own state table. It is set up anew each time it leaves its pool
// (Spawn, LoadWating, LoadRoom); Release hands it back but keeps its state
// table and state objects, which only the take-back of all pooled objects
// (ReturnPool) drops.
//
// The kinds (common, VIP, the boost spot's mover) fill the state table and
// add their own set-up; the base keeps a train's plain follow so that a
// follower without a kind still walks behind its leader.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/save/IPrisonerConditions.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "engine/world/Animator.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/NavAgent.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "framework/pool/EPool.h"
#include "framework/pool/IPool.h"
#include "game/characters/EItemType.h"
#include "game/characters/EPartsType.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/characters/EPrisonerState.h"
#include "game/characters/EPrisonerType.h"
#include "game/characters/PrisonEventManager.h"
#include "game/characters/event/IEventablePrisoner.h"
#include "game/characters/PrisonerConditionStatus.h"
#include "game/characters/looks/BubbleCanvas.h"
#include "game/characters/looks/PrisonerAnimator.h"
#include "game/characters/looks/PrisonerItem.h"
#include "game/characters/looks/PrisonerMeshData.h"
#include "game/characters/looks/PrisonerTransform.h"
#include "game/characters/state/FiniteStateMachine.h"
#include "game/facilities/FacilitySeatBase.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/Room.h"
#include "game/ui/INavigatable.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/fx/EParticle.h"
#include "game/world/stack/StackableBase.h"


namespace Zuzeze::Prisoner {

/// A member that a template copy does not take: the copy starts with a
/// fresh value (a prisoner made from a template has no life yet).
template <class T>
struct NotCopied {
    T value{};
    NotCopied() = default;
    NotCopied(const NotCopied& /*other*/) {}
    NotCopied& operator=(const NotCopied& /*other*/) { return *this; }
};

class PrisonerBase : public Zuzeze::Character::CharacterBase,
                     public Zuzeze::Pool::IPool,
                     public Zuzeze::Data::IPrisonerConditions,
                     public Zuzeze::UI::Navigation::INavigatable,
                     public Zuzeze::PrisonEvent::IEventablePrisoner {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using Action = std::function<void()>;
    using EPrisonEvnetType = Zuzeze::PrisonEvent::PrisonEventManager::EPrisonEvnetType;
    using State = Zuzeze::State::IState<PrisonerBase>;
    using StateTable = std::map<EPrisonerState, std::unique_ptr<State>>;
    using FSM = Zuzeze::State::FiniteStateMachine<PrisonerBase>;

    static constexpr float DEFAULT_MOVE_SPEED = 3.0f;
    static constexpr engine::Vector3 STAND_SLEPP_VFX_OFFSET{0.289f, -0.463f, 0.0f};
    static constexpr float MOVE_DELAY = 0.5f;
    static constexpr float CONSUMER_DELAY = 1.0f;
    static constexpr float TURN_TIME = 0.5f;
    static constexpr engine::Vector3 ROOM_COLLIDER_SIZE{0.5f, 0.25f, 0.5f};
    static constexpr engine::Vector3 ZONE_COLLIDER_SIZE{2.0f, 0.25f, 2.0f};

    /// Seconds in the cell and toilet uses of one cell stay (developer log).
    class ToiletUseData {
    public:
        /// Zeroes and starts counting on `host`, unless it counts already.
        void Start(Kavendro::Util::BehaviourBase& host);
        /// "TotalRoomTime : {0}, TotalUseToiletCount : {1} ", or empty when
        /// it was not counting.
        std::string Stop(Kavendro::Util::BehaviourBase& host);
        void EixtToilet() { ++useToiletCount; }
        [[nodiscard]] bool IsRunning() const { return _co.running(); }

        float roomTime = 0.0f;
        int useToiletCount = 0;

    private:
        engine::RoutineHandle _co;
    };


    // --- set-up paths -----------------------------------------------------------------
    /// A new arrival: civilian body, cuffed, waiting towards `target`.
    void Spawn(Zuzeze::Pool::EPool type, const Transform& target, engine::Vector3 destination);
    /// A saved prisoner of the pick-up zone's line.
    void LoadWating(Zuzeze::Pool::EPool type, engine::Vector3 spawn, const Transform& target);
    /// A saved prisoner of a cell, in its bed slot.
    void LoadRoom(Zuzeze::Pool::EPool type, const engine::Handle<Zuzeze::Room::Room>& room,
                  const engine::Handle<Zuzeze::Room::Bed>& info);
    /// A saved prisoner restored at a facility's spawn point.
    void LoadRoom(const Transform& tr_target);
    /// The pick-up zone takes the prisoner into its line.
    void EnterFollowZone(const engine::Handle<Zuzeze::Common::FollowZone>& registFollowZone, const Transform& changeTarget,
                         engine::Vector3 changeestination);
    /// A cell gives the prisoner a bed; true (and nothing changes) when it
    /// has one already. `doneCallback` runs once at its next arrival.
    bool CheckAssigned(const engine::Handle<Zuzeze::Room::Bed>& info, Action doneCallback);
    /// The prisoner settles in its cell.
    void MyRoom(const engine::Handle<Zuzeze::Room::Room>& room);
    /// Ends the prisoner's life and hands it back to its pool.
    void Release() override;

    // --- pool -------------------------------------------------------------------------
    [[nodiscard]] engine::Handle<engine::GameObject> PoolObject() override { return game_object_handle(); }
    /// Resets everything the prisoner holds; never hands it back.
    void ReturnPool() override;
    /// Subscribers run last in Release, after the hand-back.
    engine::compat::Event<engine::Handle<PrisonerBase>>& PrisonerRelease() { return _prisonerRelease; }

    // --- trains -----------------------------------------------------------------------
    /// Walks behind the train's leader to `target`, one of the train's slots.
    virtual void Follow(Zuzeze::Character::FollowingSystem& followTarget, const Transform& target);
    virtual void UnFollow();
    [[nodiscard]] const Transform& FollowSlot() const { return _followSlot; }

    // --- state machine ----------------------------------------------------------------
    /// The table's state for the key; a missing key is logged and changes nothing.
    void ChangeFSM(EPrisonerState changedState, const Transform& fsmTarget, engine::Vector3 fsmDestination);
    void SetCurrentState(EPrisonerState changedState);
    void SetCurrentState(EPrisonerState changedState, const Transform& fsmTarget, engine::Vector3 fsmDestination);
    void ExecuteFSM();
    [[nodiscard]] FSM* GetFSM() const { return _fsm.value.get(); }
    [[nodiscard]] State* GetState(EPrisonerState key) const;
    [[nodiscard]] bool HasStateTable() const { return _hasStateTable; }
    /// Changes at every set-up, release and take-back: a routine that must
    /// not outlive the prisoner's current life compares it after each wait.
    [[nodiscard]] unsigned LifeCount() const { return _lifeCount; }

    // --- movement ---------------------------------------------------------------------
    /// Walks to the machine's destination; `callback` 0.5 s after arrival.
    void Move(Action callback);
    void StopMove();
    [[nodiscard]] bool IsMoveRunning() const { return _coMove.running(); }
    void FollowSpeed(float speed);
    void SetSpeed(float speed, float param);
    void ChangeAgentSpeed(float speed);
    [[nodiscard]] float AgentTargetSpeed() const { return _agentTargetSpeed; }
    [[nodiscard]] const engine::Handle<engine::NavAgent>& Agent() const { return _agent; }
    [[nodiscard]] Transform Prisoner_TR() const { return game_object_handle(); }
    /// Runs after every finished move.
    void SetMoveDone(Action moveDone) { _moveDone = std::move(moveDone); }

    // --- need -------------------------------------------------------------------------
    [[nodiscard]] EPrisonerCondition Condition() const;
    [[nodiscard]] EPrisonerCondition ReleaseCondition() const;
    void ChangeCondition(EPrisonerCondition changeCondition);
    [[nodiscard]] bool IsConditionMet(EPrisonerCondition condition) const { return Condition() == condition; }
    void SetFacilityCondition(EPrisonerCondition condition) { FacilityCondition = condition; }
    void SetConditionHelpers();
    /// What the world's inner records count it under.
    [[nodiscard]] int CurrentCondition() const override { return static_cast<int>(Condition()); }
    [[nodiscard]] int InitCondition() const override { return static_cast<int>(_initCondition); }
    /// A condition restored from a save, taken at the first need draw.
    void SetInitCondition(EPrisonerCondition condition) { _initCondition = condition; }
    [[nodiscard]] PrisonerConditionStatus* Status() const { return _status.value.get(); }
    /// Restarts the kind's need-draw routine with that callback.
    void UpdateConsumeStatus(Action donecallback);
    void StopConsumeStatus();
    [[nodiscard]] bool IsConsumeRunning() const { return _coStatus.running(); }
    void FollowPrisoner();
    virtual void EnabledCollider(bool isEnable);
    void SetColliderSize(engine::Vector3 size);

    // --- cell, seat and item ----------------------------------------------------------
    void SetPrisonRoom(const engine::Handle<Zuzeze::Room::Room>& room) { _prisonRoom = room; }
    /// The bed slot (none: no bed); a bed under the cell turns the prisoner
    /// about, unless it is in a prison event.
    void SetRoomInfo(const engine::Handle<Zuzeze::Room::Bed>& bed, bool isUnderRoom);
    [[nodiscard]] const engine::Handle<Zuzeze::Room::Bed>& RoomBed() const { return _roomBed; }
    [[nodiscard]] const engine::Handle<Zuzeze::Room::Room>& PrisonRoom() const { return _prisonRoom; }
    [[nodiscard]] bool IsAssinged() const { return _isAssinged; }
    [[nodiscard]] const engine::Handle<Zuzeze::Common::FollowZone>& GetFollowZone() const { return _followZone; }
    void ClearFollowZone() { _followZone = {}; }
    void GetFacilitySeat(const engine::Handle<Zuzeze::Common::ForFacility::FacilitySeatBase>& seat) { _facilitySeat = seat; }
    [[nodiscard]] const engine::Handle<Zuzeze::Common::ForFacility::FacilitySeatBase>& FacilitySeat() const
    {
        return _facilitySeat;
    }
    /// The item served to the prisoner (the canteen's food).
    void GetItem(const engine::Handle<Zuzeze::Common::StackableBase>& item) { StackItem = item; }
    /// The held item is used up: the seat pays, the item goes back to its
    /// producer, and the prisoner holds nothing (so it is never returned twice).
    void ReleaseItem() { ReturnItem(); }
    void EixtToilet() { _ToiletUseData.EixtToilet(); }
    [[nodiscard]] const ToiletUseData& ToiletUse() const { return _ToiletUseData; }

    // --- looks and bubble -------------------------------------------------------------
    [[nodiscard]] Transform GetPrisnerParts(EPartsType type) { return _prisoenrParts.GetPartsType(type); }
    void ActivateItemType(EItemType type, bool isActive);
    void ActivateItemType(EItemType type, bool isActive, int activeIndex);
    [[nodiscard]] bool IsActivityItem(EItemType type) const;
    /// The body's mesh; the skin-change effect plays at the head.
    void ChangeSkinMesh(const std::shared_ptr<engine::Mesh>& mesh);
    [[nodiscard]] const PrisonerSkin& SkinInfo() const { return _skinInfo; }
    [[nodiscard]] engine::Handle<engine::Animator> PrisonerAnimator() const { return _animator; }
    [[nodiscard]] Zuzeze::Prisoner::PrisonerAnimator& AnimatorController() { return _animatorController; }
    [[nodiscard]] const engine::Handle<BubbleCanvas>& GetBubbleCanvas() const { return _bubbleCanvas; }
    void ShowBubbleCanvas(const std::shared_ptr<engine::Sprite>& sprite);
    void HideBubbleCanvas();
    void StartBubbleCanvasFill(float time, Action callback);
    void StopBubbleCanvasFill();
    void ShowBubbleCanvasWithFill(const std::shared_ptr<engine::Sprite>& sprite);
    /// The bubble with the current need's icon; the exit icon only for Release.
    void SetPrisonerCondition();
    void PlayStandIdleAnim();
    void ShowEmojiSleep();
    void ShowEmojiAngry() {}
    void ShowEmojiSad() {}
    void ShowInteraction(int value);

    // --- compass ----------------------------------------------------------------------
    void RegistNavigator() override;
    void UnregistNavigator() override;
    /// The squared distance to the warden; the largest float while the
    /// prisoner needs nothing, is due for release or follows a train.
    [[nodiscard]] float GetNaviWeight(Zuzeze::UI::Navigation::EWeightType eWeightType) const override;
    [[nodiscard]] engine::Handle<engine::GameObject> GetWorldPosition() const override { return game_object_handle(); }

    // --- prison events ----------------------------------------------------------------
    void SetPrisonEvent(bool isPrisonEvent) override { _isPrisonEvent = isPrisonEvent; }
    [[nodiscard]] bool GetPrisonEvent() const override { return _isPrisonEvent; }
    void SetPrisonerBreaking(bool isBreaking) override { _isBreaking = isBreaking; }
    [[nodiscard]] bool IsBreaking() const { return _isBreaking; }
    [[nodiscard]] bool IsMainTarget() const override { return _isMainTarget; }
    [[nodiscard]] bool isVipPrionser() const override { return _prisonerType == EPrisonerType::Vip; }
    [[nodiscard]] int GetRoomID() const override;
    [[nodiscard]] Transform GetRoomTransform() const override;
    [[nodiscard]] Transform GetRoomEnteranceTransform() const override;
    void ShowEmoji(Zuzeze::FX::EParticle particle) override;
    void EscapeDigHit();
    void OnPrisonEvent(EPrisonEvnetType ePrisonEvnetType, Action done) override;
    void OffPrisonEvent(EPrisonEvnetType ePrisonEvnetType, Action done, bool isSuccece) override;
    [[nodiscard]] bool StartPrisonerEvent(EPrisonEvnetType evnetType);
    /// The jailer's riot-aware pick-up: true when a riot started instead of
    /// the gauge.
    bool StartBubbleCanvasFill(float time, Action callback, bool isEvent, Zuzeze::Jailer::JailerBase* jailer);
    void SetStartFollowCallback(Action callback) { _startFollow.push_back(std::move(callback)); }
    void AddEventDoneCallback(Action done) { _eventDone.push_back(std::move(done)); }
    void EventDone();
    void LoadEvent(int evnetType);

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- template ---------------------------------------------------------------------
    EPrisonerType PrisonerType = EPrisonerType::Common;
    EPrisonerType _prisonerType = EPrisonerType::Common;
    std::shared_ptr<PrisonerMeshData> _skinData;
    std::shared_ptr<PrisonerMeshData> _skinData_Stage_4;
    std::shared_ptr<PrisonerMeshData> _skinData_Stage_5;
    PrisonerTransform _prisoenrParts;
    PrisonerItem _item;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::NavAgent> _agent;
    engine::Handle<engine::SkinnedMeshRenderer> _skinned;
    engine::Handle<BubbleCanvas> _bubbleCanvas;
    engine::Handle<engine::BoxCollider> _conditionCol;

    /// The need the prisoner was last served for.
    EPrisonerCondition FacilityCondition = EPrisonerCondition::None;
    bool IsFollowing = false;
    /// True the first time only, per set-up: a releasing prisoner leaves the
    /// prison's count once, however often it is taken into a train again
    /// (moving up a slot is one).
    [[nodiscard]] bool LeaveCountOnce()
    {
        const bool first = !_isOutOfCount;
        _isOutOfCount = true;
        return first;
    }
    /// The item the prisoner holds (the canteen's food), or none.
    engine::Handle<Zuzeze::Common::StackableBase> StackItem;
    float _minimumDistance = 0.1f;

protected:
    /// The kind's own set-up, run last but one at every set-up.
    virtual void Initialize() {}
    /// The kind fills the state table (once per object between take-backs).
    virtual void AddState(StateTable& /*table*/) {}
    /// A saved cell prisoner's kind-specific restore.
    virtual void _LoadRoom() {}
    /// The need-draw routine; `done` runs when a need is set.
    virtual engine::Routine ConsumeCondition(Action done);
    /// The cell's money pile, thrown from above the prisoner to its spot.
    void DropCurrency();
    [[nodiscard]] Zuzeze::Room::Room::Info* RoomInfo() const;
    void ReleaseRoom();

    engine::RoutineHandle _coEffect;

private:
    void _Initialize();
    void DoChangeFSM(EPrisonerState changedState, const Transform& fsmTarget, engine::Vector3 fsmDestination);
    void ShowItems(EItemType type, bool isActive);
    void SetSkinData();
    void ReturnItem();
    void ResetIdleState();
    PrisonerConditionStatus& EnsureStatus();
    [[nodiscard]] bool IsVipForEvents() const { return _prisonerType == EPrisonerType::Vip; }
    static engine::Routine Co_Move(engine::Handle<PrisonerBase> self, Action callback);
    static engine::Routine Co_ConsumeCondition(engine::Handle<PrisonerBase> self, Action done);

    NotCopied<std::unique_ptr<PrisonerConditionStatus>> _status;
    NotCopied<std::unique_ptr<FSM>> _fsm;
    NotCopied<StateTable> _stateDic;
    bool _hasStateTable = false;
    Zuzeze::Prisoner::PrisonerAnimator _animatorController;
    PrisonerSkin _skinInfo;
    engine::Handle<Zuzeze::Room::Room> _prisonRoom;
    engine::Handle<Zuzeze::Room::Bed> _roomBed;
    bool _isAssinged = false;
    engine::Handle<Zuzeze::Common::FollowZone> _followZone;
    engine::Handle<Zuzeze::Common::ForFacility::FacilitySeatBase> _facilitySeat;
    Transform _followSlot;
    engine::RoutineHandle _coMove;
    engine::RoutineHandle _coStatus;
    Zuzeze::Pool::EPool _poolType = Zuzeze::Pool::EPool::Common_Prisoner;
    ToiletUseData _ToiletUseData;
    float _agentTargetSpeed = DEFAULT_MOVE_SPEED;
    engine::compat::Event<engine::Handle<PrisonerBase>> _prisonerRelease;
    Action _enterRoomEvent;
    Action _moveDone;
    EPrisonerCondition _initCondition = EPrisonerCondition::None;
    bool _isPrisonEvent = false;
    bool _isMainTarget = false;
    bool _isBreaking = false;
    bool _isOutOfCount = false;
    std::vector<Action> _eventDone;
    std::vector<Action> _startFollow;
    bool _navigatorRegistered = false;
    unsigned _lifeCount = 0;
};

}  // namespace Zuzeze::Prisoner
