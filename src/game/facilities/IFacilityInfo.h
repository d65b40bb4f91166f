#pragma once
// What the facility manager and the HUD indicator ask of an opened facility:
// its picture and anchor for the indicator, and its first-use onboarding.

#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"

namespace Zuzeze::Common::ForFacility {

class IFacilityInfo {
public:
    virtual ~IFacilityInfo() = default;
    [[nodiscard]] virtual std::shared_ptr<engine::Sprite> Thumnail() const = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> TR_Indicator() const = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> OBJ_IndicatorArrow() const = 0;
    /// The first-use onboarding is done or already running.
    [[nodiscard]] virtual bool IsClearOnboard() const = 0;
    virtual void ShowOnboard() = 0;

protected:
    IFacilityInfo() = default;
    IFacilityInfo(const IFacilityInfo&) = default;
    IFacilityInfo& operator=(const IFacilityInfo&) = default;
};

}  // namespace Zuzeze::Common::ForFacility
