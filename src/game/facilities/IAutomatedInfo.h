#pragma once
// What the facility manager and the HUD indicator read of the release desk:
// its picture and indicator anchor, and the experience lying in its pile.

#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"

namespace Zuzeze::Common {

class IAutomatedInfo {
public:
    virtual ~IAutomatedInfo() = default;
    [[nodiscard]] virtual std::shared_ptr<engine::Sprite> Thumnail() const = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> TR_Indicator() const = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> OBJ_IndicatorArrow() const = 0;
    [[nodiscard]] virtual int CurCurrencyAmount() const = 0;

protected:
    IAutomatedInfo() = default;
    IAutomatedInfo(const IAutomatedInfo&) = default;
    IAutomatedInfo& operator=(const IAutomatedInfo&) = default;
};

}  // namespace Zuzeze::Common
