#pragma once
// A target of the compass: the compass asks each target of a kind for its
// weight and points at the one with the smallest.

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Zuzeze::UI::Navigation {

enum class ENaviType : int {
    None = 0,
    UnlockPurchasePlace = 1,
    LockPurchasePlace = 2,
    RoomCharacterUpgrade = 3,
    RoomNextStage = 4,
    Prisoner = 5,
    RoomEnterance = 6,
    Max = 7,
};

enum class EWeightType : int { None = 0, Level = 1, Cost = 2, NearPlayer = 3, Max = 4 };

class INavigatable {
public:
    virtual ~INavigatable() = default;

    virtual void RegistNavigator() = 0;
    virtual void UnregistNavigator() = 0;
    [[nodiscard]] virtual float GetNaviWeight(EWeightType weightType) const = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> GetWorldPosition() const = 0;
};

}  // namespace Zuzeze::UI::Navigation
