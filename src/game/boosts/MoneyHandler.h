#pragma once
// The money boost: two placements that take turns, the ordinary money box
// (0) and the safe (1). Only the current one runs; after each paid reward
// the other becomes current and starts its own cool-down. The amount
// follows the economy and is read again whenever the pad shows and after
// each reward.
//
// A template missing at construction leaves the handler inert: it is
// registered but offers nothing (the error is logged once, then).

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Runtime.h"
#include "game/boosts/HandlerParts.h"
#include "game/boosts/IHandler.h"
#include "game/boosts/MoneyPlatform.h"
#include "game/boosts/MoneyPopup.h"
#include "game/boosts/RV.h"

namespace Zuzeze::RV {

class MoneyHandler final : public IHandler {
public:
    static constexpr const char* PLATFORM_PREFAB_PATH = "RVPlatform/MoneyPlatform";
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/MoneyPopup";
    static constexpr const char* PLATFORM_SAFE_PREFAB_PATH = "RVPlatform/MoneyPlatform_safe";
    static constexpr const char* POPUP_SAFE_PREFAB_PATH = "RVPlatform/MoneyPopup_safe";
    static constexpr int BOX_COUNT = 2;

    explicit MoneyHandler(HandlerParts::Pager popupView);
    MoneyHandler(const MoneyHandler&) = delete;
    MoneyHandler& operator=(const MoneyHandler&) = delete;
    ~MoneyHandler() override;

    [[nodiscard]] int MoneyboxId() const { return _moneyboxId; }
    /// Values outside the boxes give 0.
    void MoneyboxId(int value) { _moneyboxId = value >= 0 && value < BOX_COUNT ? value : 0; }
    /// The current placement; null while inert.
    [[nodiscard]] RV* CurRv() const { return _isInert ? nullptr : _rv[static_cast<std::size_t>(_moneyboxId)].get(); }

    [[nodiscard]] bool IsCoolTime() const override;
    void Start() override;
    void SetDetectArea(IDetectArea* area) override;
    [[nodiscard]] engine::Vector3 GetDetctAreaPos() const override;
    void OnReceiveReward() override;
    void CollectPoints() override;
    void ResetPoints() override;
    void ShowPopup() override;
    void HidePopup() override {}
    void ActiveForcePlacement() override;
    void InactiveForcePlacement() override;
    void RegistFloatingView(IRVPlatformView* view) override;

    [[nodiscard]] int GetRewardMoney() const { return _moneyAmount; }
    /// The amount read again and the current placement refreshed.
    void Refresh();

    /// A template was missing at construction.
    [[nodiscard]] bool IsInert() const { return _isInert; }
    [[nodiscard]] RV* Placement(int index) const { return _rv.at(static_cast<std::size_t>(index)).get(); }
    [[nodiscard]] MoneyPopup* Popup(int index) const { return _popups.at(static_cast<std::size_t>(index)).get(); }

private:
    [[nodiscard]] HandlerParts::Pad OnGenerate(const HandlerParts::Pad& origin);
    void OnInteractPlatform();
    void OnHidePlatform() {}
    void OnInactivePlatform();
    void InctivePlatform();
    void ActivePlatform(bool needRvRefresh);
    void OnClickRvIcon();
    void OnHidePopup(int index);

    HandlerParts::Token<MoneyHandler> _token = std::make_shared<MoneyHandler*>(this);
    std::array<std::unique_ptr<RV>, BOX_COUNT> _rv;
    std::array<engine::Handle<MoneyPopup>, BOX_COUNT> _popups;
    int _moneyboxId = 0;
    IRVPlatformView* _platformView = nullptr;
    int _moneyAmount = 0;
    bool _isInert = false;
    std::uint32_t _runtimeSerial = engine::runtime().serial();
};

}  // namespace Zuzeze::RV
