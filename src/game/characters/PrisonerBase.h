#pragma once
// A prisoner, as far as the follower trains and the warden's train reload
// use it yet: joining and leaving a train at a slot, the cell it is
// delivered to, its walking speed, its need, and the steps of a saved
// follower's restore. The state machine, the agent's walk, the looks and the
// need draws come with the prisoners; until then each call is recorded and
// what a call would set is kept for tests to read.

#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "engine/world/Animator.h"
#include "framework/pool/EPool.h"
#include "framework/pool/IPool.h"
#include "game/characters/EItemType.h"
#include "game/characters/EPrisonerCondition.h"
#include "data/save/IPrisonerConditions.h"
#include "game/characters/EPrisonerState.h"
#include "game/facilities/Room.h"
#include "game/world/character/CharacterBase.h"

namespace Zuzeze::Prisoner {

class PrisonerBase : public Zuzeze::Character::CharacterBase,
                     public Zuzeze::Pool::IPool,
                     public Zuzeze::Data::IPrisonerConditions {
public:
    using Transform = engine::Handle<engine::GameObject>;

    static constexpr float DEFAULT_MOVE_SPEED = 3.0f;

    // --- pool ----------------------------------------------------------------------
    [[nodiscard]] engine::Handle<engine::GameObject> PoolObject() override { return game_object_handle(); }
    void ReturnPool() override;

    // --- trains ---------------------------------------------------------------------
    /// Walks behind the train's leader to `target`, one of the train's slots.
    virtual void Follow(Zuzeze::Character::FollowingSystem& followTarget, const Transform& target);
    virtual void UnFollow();
    /// The cell becomes the prisoner's own.
    void MyRoom(const engine::Handle<Zuzeze::Room::Room>& room);
    /// The same, when a cell's building is replaced by another.
    void SetPrisonRoom(const engine::Handle<Zuzeze::Room::Room>& room) { MyRoom(room); }
    /// The bed the prisoner sleeps in (none: no bed); a bed under the cell
    /// turns the prisoner about, unless it is in a prison event.
    void SetRoomInfo(const engine::Handle<Zuzeze::Room::Bed>& bed, bool isUnderRoom);
    [[nodiscard]] const engine::Handle<Zuzeze::Room::Bed>& RoomBed() const { return _roomBed; }
    void FollowSpeed(float speed);

    // --- need --------------------------------------------------------------------------
    [[nodiscard]] EPrisonerCondition Condition() const { return _condition; }
    void ChangeCondition(EPrisonerCondition changeCondition);
    [[nodiscard]] bool IsConditionMet(EPrisonerCondition condition) const { return _condition == condition; }
    /// What the world's inner records count it under.
    [[nodiscard]] int CurrentCondition() const override { return static_cast<int>(_condition); }
    [[nodiscard]] int InitCondition() const override { return static_cast<int>(_initCondition); }
    /// The condition it was restored with, counted while its own is None.
    void SetInitCondition(EPrisonerCondition condition) { _initCondition = condition; }
    void SetFacilityCondition(EPrisonerCondition condition) { FacilityCondition = condition; }

    // --- a saved follower's restore ------------------------------------------------------
    void Spawn(Zuzeze::Pool::EPool type, const Transform& target, engine::Vector3 destination);
    void ChangeFSM(EPrisonerState changedState, const Transform& fsmTarget, engine::Vector3 fsmDestination);
    void ActivateItemType(EItemType type, bool isActive);
    [[nodiscard]] engine::Handle<engine::Animator> PrisonerAnimator() const { return _animator; }
    void ShowBubbleCanvasWithFill(const std::shared_ptr<engine::Sprite>& sprite);
    /// Shows the bubble with the icon of the current need.
    void SetPrisonerCondition();
    /// The pick-up collider goes on: the prisoner may now be taken.
    void FollowPrisoner();

    // --- what the calls set --------------------------------------------------------------
    [[nodiscard]] const Transform& FollowSlot() const { return _followSlot; }
    [[nodiscard]] float AgentTargetSpeed() const { return _agentTargetSpeed; }
    [[nodiscard]] const engine::Handle<Zuzeze::Room::Room>& PrisonRoom() const { return _prisonRoom; }

    void visit_refs(engine::RefVisitor& v) override
    {
        CharacterBase::visit_refs(v);
        v(_animator);
        v(_followSlot);
        v(_prisonRoom);
        v(_roomBed);
    }

    /// The need the prisoner was last served for.
    EPrisonerCondition FacilityCondition = EPrisonerCondition::None;
    bool IsFollowing = false;
    /// Set on the template.
    engine::Handle<engine::Animator> _animator;

private:
    EPrisonerCondition _condition = EPrisonerCondition::None;
    EPrisonerCondition _initCondition = EPrisonerCondition::None;
    Transform _followSlot;
    engine::Handle<Zuzeze::Room::Room> _prisonRoom;
    engine::Handle<Zuzeze::Room::Bed> _roomBed;
    float _agentTargetSpeed = DEFAULT_MOVE_SPEED;
};

}  // namespace Zuzeze::Prisoner
