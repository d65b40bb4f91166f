#pragma once
// The base of every moving character but the visitors (the warden,
// prisoners, jailers, staff): its kind, its movement state, the parts its
// move speed is summed from, and its two carrying systems, the train of
// followers and the column of carried items. Its virtual operations are the
// hooks through which zones, prison events, boosts and upgrades act on a
// character without knowing its kind.
//
// Every speed change reaches the train (and then the character's own
// _ApplySpeed) only once the train is initialised; before that it is only
// stored, and the train takes the speed when it is set up.

#include <functional>

#include "data/sheets/ECharacterType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"
#include "game/world/character/ICharacterAbility.h"
#include "game/world/follow/FollowingSystem.h"
#include "game/world/stack/StackingSystem.h"

namespace Zuzeze::Character {

class CharacterBase : public Kavendro::Util::BehaviourBase, public Zuzeze::Playable::ICharacterAbility {
public:
    using ECharacterType = Kavendro::Statics::ECharacterType;
    using Action = std::function<void()>;

    enum class EState : int { IDLE = 0, MOVE = 1 };

    // --- virtual operations ----------------------------------------------------------
    /// The base part: `UpAblitySpeed` × `speed`.
    void SetSpeed(float speed) override;
    /// One more place in the train.
    void SetCapacity() override;
    [[nodiscard]] engine::Handle<engine::GameObject> GetTransform() const override { return game_object_handle(); }
    [[nodiscard]] virtual bool IsMoving() const { return _state != EState::IDLE; }
    /// The sum of the speed parts.
    [[nodiscard]] virtual float MoveSpeed() const;
    /// Runs after a speed change has reached the train.
    virtual void _ApplySpeed() {}
    virtual void Visible(bool /*isVisible*/) {}
    /// A prisoner touches the character: `isOn` when it leads a running
    /// prison event; `hitCallback` is what the hit animation calls. False
    /// and no callback when the contact ends.
    virtual void AnimationOnTrigger(bool /*isOn*/, Action /*hitCallback*/) {}
    virtual void EnterEventPrisoner() {}
    virtual void ClearEventPrisoner() {}
    virtual void ExitEventPrisoner() {}

    // --- state and parts ---------------------------------------------------------------
    [[nodiscard]] EState CurrentState() const { return _state; }
    void CurrentState(EState state) { _state = state; }
    [[nodiscard]] ECharacterType CharacterType() const { return _characterType; }
    [[nodiscard]] Zuzeze::Character::FollowingSystem& FollowingSystem() { return _following; }
    [[nodiscard]] const Zuzeze::Character::FollowingSystem& FollowingSystem() const { return _following; }
    [[nodiscard]] Zuzeze::Common::StackingSystem& StackingSystem() { return _stacking; }
    [[nodiscard]] const Zuzeze::Common::StackingSystem& StackingSystem() const { return _stacking; }
    [[nodiscard]] float RotSpeed() const { return _rotSpeed; }

    /// Each replaces its part, then passes the speed on.
    void SetCheatSpeed(float speed);
    void SetRvSpeed(float speed);
    void SetStageSpeed(float speed);
    void SetWorldSpeed(float speed);

    void SetCapacityForUpgrade(int value);
    /// The train's weight part (the developer console).
    void SetCapacity(int capacity);
    void SetStageCapacity(int capacity);
    void SetWorldCapacity(int capacity);
    void SetRvCapacity(int capacity);

    void visit_refs(engine::RefVisitor& v) override
    {
        _following.visit_refs(v);
        _stacking.visit_refs(v);
    }

    EState _state = EState::IDLE;
    /// Multiplies the base speed given to SetSpeed.
    float UpAblitySpeed = 1.0f;
    float cheatSpeed = 0.0f;
    /// Set on the character's template.
    ECharacterType _characterType = ECharacterType::Player;
    Zuzeze::Character::FollowingSystem _following;
    Zuzeze::Common::StackingSystem _stacking;
    float _rotSpeed = 0.0f;

    /// Passes the speed on: once the train is initialised it gets the
    /// current MoveSpeed, then _ApplySpeed runs. The boosts call it after
    /// writing a part themselves.
    void SetFollowingSpeed();

protected:
    float _rvSpeed = 0.0f;
    float _stageSpeed = 0.0f;
    float _worldSpeed = 0.0f;
    float _moveSpeed = 0.0f;
};

/// The name of a kind as the enumeration spells it ("Jailer", "Guard", ...).
[[nodiscard]] const char* CharacterTypeName(Kavendro::Statics::ECharacterType type);

}  // namespace Zuzeze::Character
