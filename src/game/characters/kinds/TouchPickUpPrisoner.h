#pragma once
// What the common and the VIP prisoner share: being picked up by touch. A
// character whose collider (on a layer of `_layerMask`) enters the pick-up
// collider starts the bubble's gauge; leaving cancels it; a full gauge hands
// the prisoner to the character's train, or, at a prisoner who leads a
// prison event, ends the event instead. The train calls Follow when it
// takes the prisoner.

#include "data/sheets/ECharacterType.h"
#include "engine/Handle.h"
#include "engine/world/Collider.h"
#include "engine/world/LayerMask.h"
#include "engine/world/TriggerListener.h"
#include "game/characters/PrisonerBase.h"

namespace Zuzeze::Prisoner {

class TouchPickUpPrisoner : public PrisonerBase, public engine::TriggerListener {
public:
    static constexpr float EVENT_FILL_TIME = 3.0f;
    static constexpr float GUARD_EVENT_FILL_TIME = 1.0f;
    /// Passed for the bubble's own fill time (0.3 s).
    static constexpr float DEFAULT_FILL_TIME = 0.0f;

    /// The gauge time asked of the bubble for a picker of `picker`'s kind.
    [[nodiscard]] static float PickUpFillTime(bool isMainEventPrisoner, Kavendro::Statics::ECharacterType picker);
    /// Leads a riot, a break-out or a brawl (conditions 10, 12, 14).
    [[nodiscard]] bool IsMainEventPrisoner() const;

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    static constexpr float SIT_JUMP_TIME = 0.25f;
    static constexpr const char* NO_FSM_TARGET = "Prisoner FSM Target is Null, Check your code:FSM";

    /// Animation event: turns to the machine's target and jumps onto it
    /// with `value` as jump and height. Without a target it says so and
    /// jumps to its cell's spot instead (none: it stays).
    void Sit_Jump(float value);

    void UnFollow() override;
    void EnabledCollider(bool isEnable) override;

    void visit_refs(engine::RefVisitor& v) override;

    /// Set in the template.
    engine::LayerMask _layerMask;

protected:
    /// The train's take-over, in the common order; `isVip` adds the VIP's
    /// steps (no move stop, coin drops first, last condition Room).
    void FollowInOrder(Zuzeze::Character::FollowingSystem& followTarget, const Transform& target, bool isVip);
    /// The gauge is full.
    void EnterEvent();
    /// Runs once the train is about to take the prisoner (the VIP notes
    /// who holds it).
    virtual void BeforeTrainTakes(const Zuzeze::Character::CharacterBase& /*picker*/) {}
    /// The VIP's coin drops restart when a train takes it.
    virtual void RestartDrops() {}
    virtual void OnTakenIntoRoom() {}

    Zuzeze::Character::FollowingSystem* _followTarget = nullptr;
    engine::Handle<engine::Collider> _targetCollider;
    engine::Handle<Zuzeze::Character::CharacterBase> _characterBase;
};

}  // namespace Zuzeze::Prisoner
