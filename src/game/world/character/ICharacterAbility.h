#pragma once
// What the boosts and upgrades set on any character: its base speed, one
// more train place, and where it stands.

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Zuzeze::Playable {

class ICharacterAbility {
public:
    virtual ~ICharacterAbility() = default;

    virtual void SetSpeed(float speed) = 0;
    virtual void SetCapacity() = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> GetTransform() const = 0;

protected:
    ICharacterAbility() = default;
    ICharacterAbility(const ICharacterAbility&) = default;
    ICharacterAbility& operator=(const ICharacterAbility&) = default;
};

}  // namespace Zuzeze::Playable
