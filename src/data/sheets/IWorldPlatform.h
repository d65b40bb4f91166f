#pragma once
// What the world unlock data needs of one building platform of the stage
// world. The stage world's platform implements it; the data layer sits
// below the world and never names the world's types.

#include "data/save/PurchaseStatus.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Zuzeze::StaticData {

class IWorldPlatform {
public:
    virtual ~IWorldPlatform() = default;

    /// The platform's engine object, shown once the platform is visible.
    [[nodiscard]] virtual engine::Handle<engine::GameObject> PlatformObject() const = 0;
    /// The engine object of its purchase place (the camera's target).
    [[nodiscard]] virtual engine::Handle<engine::GameObject> PurchasePlace() const = 0;
    [[nodiscard]] virtual bool IsPurchase() const = 0;
    /// The current status of the platform's building record.
    [[nodiscard]] virtual Data::PurchaseStatus::STATUS GetPlatformStatus() const = 0;
    /// Sets that status in memory; nothing is saved.
    virtual void SetNewPurchaseStatus(Data::PurchaseStatus::STATUS status) = 0;
};

}  // namespace Zuzeze::StaticData
