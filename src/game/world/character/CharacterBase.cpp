/*
 * Keeps a character's speed as separate parts, sums them on demand and pushes the sum into the
 * train; capacity changes go straight to the train. Each speed setter stores its part and ends in
 * SetFollowingSpeed, so the parts may be set in whatever order.
 */
#include "game/world/character/CharacterBase.h"

namespace Zuzeze::Character {

void CharacterBase::SetSpeed(float speed)
{
    // The multiplier is applied at the time of the call: changing UpAblitySpeed later leaves
    // _moveSpeed as it was until the base speed is set again.
    _moveSpeed = UpAblitySpeed * speed;
    SetFollowingSpeed();
}

void CharacterBase::SetCapacity() { _following.UpgradeFollowMaximum(); }

float CharacterBase::MoveSpeed() const { return _moveSpeed + cheatSpeed + _rvSpeed + _stageSpeed + _worldSpeed; }

void CharacterBase::SetFollowingSpeed()
{
    if (!_following.Initialized()) {
        return;
    }
    // MoveSpeed is virtual, so limits set by an override reach the train too.
    _following.SetSpeed(MoveSpeed());
    _ApplySpeed();
}

void CharacterBase::SetCheatSpeed(float speed)
{
    cheatSpeed = speed;
    SetFollowingSpeed();
}

void CharacterBase::SetRvSpeed(float speed)
{
    _rvSpeed = speed;
    SetFollowingSpeed();
}

void CharacterBase::SetStageSpeed(float speed)
{
    _stageSpeed = speed;
    SetFollowingSpeed();
}

void CharacterBase::SetWorldSpeed(float speed)
{
    _worldSpeed = speed;
    SetFollowingSpeed();
}

void CharacterBase::SetCapacityForUpgrade(int value) { _following.UpgradeFollowMaximum(value); }

void CharacterBase::SetCapacity(int capacity) { _following.SetCapacityWeight(capacity); }

void CharacterBase::SetStageCapacity(int capacity) { _following.SetCapacityStage(capacity); }

void CharacterBase::SetWorldCapacity(int capacity) { _following.SetCapacityWorld(capacity); }

void CharacterBase::SetRvCapacity(int capacity) { _following.SetCapacityRv(capacity); }

const char* CharacterTypeName(Kavendro::Statics::ECharacterType type)
{
    using T = Kavendro::Statics::ECharacterType;
    switch (type) {
    case T::Player:
        return "Player";
    case T::Jailer:
        return "Jailer";
    case T::Miner:
        return "Miner";
    case T::RestaurantStaff:
        return "RestaurantStaff";
    case T::Trainer:
        return "Trainer";
    case T::Doctor:
        return "Doctor";
    case T::Visit:
        return "Visit";
    case T::Prisoner:
        return "Prisoner";
    case T::Guard:
        return "Guard";
    case T::Cleaner:
        return "Cleaner";
    }
    // Reached by a value that has no case above, such as an integer cast to the enumeration.
    return "Unknown";
}

}  // namespace Zuzeze::Character
