#pragma once
// The vehicle boost's offer: its minutes ("+" while a ride runs) and the
// fixed speed figure. The template names the variant it plays the video
// for (the scooter 200, the skate 201, the bike 202).

#include <functional>
#include <string>

#include "game/boosts/OfferPopup.h"
#include "game/boosts/VehiclePopup_Base.h"

namespace Zuzeze::RV {

class VehiclePopup : public OfferPopup<VehiclePopup_Base> {
public:
    // --- set in the template ---------------------------------------------
    EPlatformType _ePlatformType = EPlatformType::Vehicle;

    void Init(std::function<int()> onGetVehicleDuration, std::function<float()> onGetVehicleSpeed, PlayAdCall onPlayAd,
              std::function<void()> onReceiveReward, std::function<void()> onHide);

protected:
    void WriteTexts() override;
    [[nodiscard]] EPlatformType AdType() const override { return _ePlatformType; }
    [[nodiscard]] std::string FunnelPlacement() const override { return ToString(_ePlatformType); }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    std::function<int()> _onGetVehicleDuration;
    std::function<float()> _onGetVehicleSpeed;
};

}  // namespace Zuzeze::RV
