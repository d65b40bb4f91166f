#pragma once
// The contract every boost kind's handler meets; the manager fans the game's
// calls out to the handlers through it.

#include "engine/math/Vector3.h"

namespace Zuzeze::RV {

class IDetectArea;
class IRVPlatformView;

class IHandler {
public:
    virtual ~IHandler() = default;
    /// The kind's cool-down has run out and it is offering itself.
    [[nodiscard]] virtual bool IsCoolTime() const = 0;
    virtual void Start() = 0;
    /// Null withdraws the kind's area.
    virtual void SetDetectArea(IDetectArea* area) = 0;
    /// The collected spot nearest the kind's area; zero when there is none.
    [[nodiscard]] virtual engine::Vector3 GetDetctAreaPos() const = 0;
    virtual void OnReceiveReward() = 0;
    virtual void CollectPoints() = 0;
    virtual void ResetPoints() = 0;
    virtual void ShowPopup() = 0;
    virtual void HidePopup() = 0;
    virtual void ActiveForcePlacement() = 0;
    virtual void InactiveForcePlacement() = 0;
    virtual void RegistFloatingView(IRVPlatformView* view) = 0;
};

/// The handler a kind holds while its own is not built: never offers
/// itself, places nothing, grants nothing.
class InertHandler final : public IHandler {
public:
    [[nodiscard]] bool IsCoolTime() const override { return false; }
    void Start() override {}
    void SetDetectArea(IDetectArea* /*area*/) override {}
    [[nodiscard]] engine::Vector3 GetDetctAreaPos() const override { return engine::Vector3::zero(); }
    void OnReceiveReward() override {}
    void CollectPoints() override {}
    void ResetPoints() override {}
    void ShowPopup() override {}
    void HidePopup() override {}
    void ActiveForcePlacement() override {}
    void InactiveForcePlacement() override {}
    void RegistFloatingView(IRVPlatformView* /*view*/) override {}
};

}  // namespace Zuzeze::RV
