#pragma once
// The consent kind (2000) among the boost kinds: its pad would open the
// consent popup, and the consent popup's hide asks for a forced placement.
// The boost-spot manager gives this kind no detection area, so the pad
// finds no spot. The pad pool, the offer popup and the placement are made
// the first time the kind is asked to place or to offer (a forced
// placement, its popup, or an area), so a game that never offers the
// consent carries none of them. A missing template leaves the handler
// inert (the error is logged once, then).

#include <memory>

#include "engine/Runtime.h"
#include "game/boosts/HandlerParts.h"
#include "game/boosts/IHandler.h"
#include "game/boosts/MoneyPopup.h"
#include "game/boosts/RV.h"

namespace Zuzeze::RV {

class BrightHandler final : public IHandler {
public:
    static constexpr const char* PLATFORM_PREFAB_PATH = "RVPlatform/BrightPlatform";
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/MoneyPopup";

    BrightHandler();
    BrightHandler(const BrightHandler&) = delete;
    BrightHandler& operator=(const BrightHandler&) = delete;
    ~BrightHandler() override;

    [[nodiscard]] bool IsCoolTime() const override;
    void Start() override;
    void SetDetectArea(IDetectArea* area) override;
    [[nodiscard]] engine::Vector3 GetDetctAreaPos() const override { return engine::Vector3::zero(); }
    void OnReceiveReward() override {}
    void CollectPoints() override;
    void ResetPoints() override;
    void ShowPopup() override;
    /// Not supported: raises std::logic_error.
    void HidePopup() override;
    void ActiveForcePlacement() override;
    void InactiveForcePlacement() override;
    void RegistFloatingView(IRVPlatformView* view) override;

    [[nodiscard]] bool IsInert() const { return _isInert; }
    [[nodiscard]] RV* Placement() const { return _isInert ? nullptr : _rv.get(); }
    /// Makes the placement once; false while inert.
    bool Build();

private:
    [[nodiscard]] HandlerParts::Pad OnGenerate(const HandlerParts::Pad& origin);
    void OnInteractPlatform();
    void OnHidePlatform() {}
    void ActivePlatform();
    void Refresh();

    HandlerParts::Token<BrightHandler> _token = std::make_shared<BrightHandler*>(this);
    std::unique_ptr<RV> _rv;
    engine::Handle<MoneyPopup> _popup;
    IRVPlatformView* _platformView = nullptr;
    int _moneyAmount = 0;
    bool _isInert = false;
    bool _built = false;
    bool _startRequested = false;
    std::uint32_t _runtimeSerial = engine::runtime().serial();
};

}  // namespace Zuzeze::RV
