#pragma once
// The vehicle boost: three placements, one per ride (0 the scooter, 1 the
// skate, 2 the bike). The current offer is always the ride after the one
// used last, which the preference "BuffVehicleIdx" keeps across runs (it
// is written on a reward only). A visible pad asked to move turns the
// offer to the next ride instead, ready at once.
//
// A template missing at construction leaves the handler inert: it is
// registered but offers nothing (the error is logged once, then).

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Runtime.h"
#include "game/boosts/HandlerParts.h"
#include "game/boosts/IHandler.h"
#include "game/boosts/KindPlatforms.h"
#include "game/boosts/RV.h"
#include "game/boosts/VehiclePopup.h"

namespace Zuzeze::RV {

class VehicleHandler final : public IHandler {
public:
    static constexpr const char* PLATFORM_PREFAB_PATH = "RVPlatform/VehiclePlatform";
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/VehiclePopup";
    static constexpr const char* PLATFORM_SKATE_PREFAB_PATH = "RVPlatform/VehiclePlatform_skate";
    static constexpr const char* POPUP_SKATE_PREFAB_PATH = "RVPlatform/VehiclePopup_skate";
    static constexpr const char* PLATFORM_BIKE_PREFAB_PATH = "RVPlatform/VehiclePlatform_bike";
    static constexpr const char* POPUP_BIKE_PREFAB_PATH = "RVPlatform/VehiclePopup_bike";
    static constexpr int VEHICLE_COUNT = 3;

    explicit VehicleHandler(HandlerParts::Pager popupView);
    VehicleHandler(const VehicleHandler&) = delete;
    VehicleHandler& operator=(const VehicleHandler&) = delete;
    ~VehicleHandler() override;

    [[nodiscard]] int VehicleId() const { return _vehicleId; }
    /// Values outside the rides give 0.
    void VehicleId(int value) { _vehicleId = value >= 0 && value < VEHICLE_COUNT ? value : 0; }
    [[nodiscard]] int NextVehicleID() const { return _vehicleId + 1 < VEHICLE_COUNT ? _vehicleId + 1 : 0; }
    /// The current offer's placement; null while inert.
    [[nodiscard]] RV* CurRv() const
    {
        return _isInert ? nullptr : _rv[static_cast<std::size_t>(NextVehicleID())].get();
    }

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

    /// The controller's move callback: the offer turns to the next ride.
    void UpdatePlatform();

    [[nodiscard]] bool IsInert() const { return _isInert; }
    [[nodiscard]] RV* Placement(int index) const { return _rv.at(static_cast<std::size_t>(index)).get(); }
    [[nodiscard]] VehiclePopup* Popup(int index) const { return _popups.at(static_cast<std::size_t>(index)).get(); }

private:
    [[nodiscard]] HandlerParts::Pad OnGenerate(const HandlerParts::Pad& origin);
    void OnInteractPlatform();
    void OnHidePlatform() {}
    void OnInactivePlatform();
    void InctivePlatform();
    void ActivePlatform(bool needRvRefresh);
    void OnClickRvIcon();
    void OnHidePopup(int index);

    HandlerParts::Token<VehicleHandler> _token = std::make_shared<VehicleHandler*>(this);
    std::array<std::unique_ptr<RV>, VEHICLE_COUNT> _rv;
    std::array<engine::Handle<VehiclePopup>, VEHICLE_COUNT> _popups;
    int _vehicleId = 0;
    IRVPlatformView* _platformView = nullptr;
    bool _isInert = false;
    std::uint32_t _runtimeSerial = engine::runtime().serial();
};

}  // namespace Zuzeze::RV
