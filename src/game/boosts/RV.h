#pragma once
// One placement of a boost kind: its spot layer, its cool-down and
// placement loop, its pad controller, its offer popup and the popup pager.
// Once the kind is ready, its level gate passed and a spot qualifies, the
// loop calls OnActivePlacement, which checks the kind's own gates and shows
// the pad at one qualifying spot drawn at random.

#include <functional>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "game/boosts/EPlatformType.h"
#include "game/boosts/PlacementInst.h"
#include "game/boosts/PlatformController.h"
#include "game/boosts/PointLayer.h"

namespace Zuzeze::UI {
class RVPlatformPopupView;
}

namespace Zuzeze::RV {

class IDetectArea;
class IPopup;

class RV {
public:
    using OnPlayAd = std::function<void(EPlatformType, std::function<void(bool)>)>;

    RV(EPlatformType platformType, std::string pointTag, int placementMinLevel, std::function<int()> onGetStageLevel,
       std::shared_ptr<PlatformController> platformController,
       engine::Handle<Zuzeze::UI::RVPlatformPopupView> popupView, IPopup* popup, float placementCooltime,
       OnPlayAd onPlayAd);
    RV(const RV&) = delete;
    RV& operator=(const RV&) = delete;

    [[nodiscard]] bool IsCool() const { return _placementInst.IsCool(); }
    [[nodiscard]] float GetCoolTime() const { return _placementInst.Cooltime(); }
    [[nodiscard]] EPlatformType PlatformType() const { return _platformType; }

    void Start();
    /// Ready at once (after any level wait); the argument is not used.
    void Start(float duration);
    void Stop();
    void SetDetectArea(IDetectArea* area);
    /// Runs the detection; whether a spot qualified.
    bool DetectPoint();
    void OnActivePlacement();
    void ActiveForcePlacement();
    void InactiveForcePlacement();
    void OnInteractPlatform();
    void OnHidePopup();
    void OnHidePlatform();
    void Hide();
    void Hide(bool isRewarded);
    void Refresh();
    void CollectPoints();
    void ResetPoints();
    void RegistActiveAction(std::function<void(bool)> action);
    [[nodiscard]] engine::Vector3 GetDetctAreaPos() const;

    [[nodiscard]] PointLayer& Points() { return _pointLayer; }
    [[nodiscard]] PlacementInst& Placement() { return _placementInst; }
    [[nodiscard]] PlatformController& Controller() { return *_platformController; }
    [[nodiscard]] const OnPlayAd& PlayAd() const { return _onPlayAd; }

private:
    void RegisterPopup();
    void UnregisterPopup();

    EPlatformType _platformType = EPlatformType::Unknown;
    PointLayer _pointLayer;
    std::shared_ptr<PlatformController> _platformController;
    engine::Handle<Zuzeze::UI::RVPlatformPopupView> _popupView;
    IPopup* _popup = nullptr;
    OnPlayAd _onPlayAd;
    // Last: its routines call back into the members above.
    PlacementInst _placementInst;
};

}  // namespace Zuzeze::RV
