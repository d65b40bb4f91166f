/*
 * Declares the capacity offer as an OfferPopup over the vehicle popup base, supplying the texts,
 * the ad type and the funnel name.
 */
#pragma once
// The warden capacity boost's offer: its minutes ("+" while one runs) and
// the capacity it adds.

#include <functional>
#include <string>

#include "game/boosts/OfferPopup.h"
#include "game/boosts/VehiclePopup_Base.h"

namespace Zuzeze::RV {

class PlayerCapacityPopup : public OfferPopup<VehiclePopup_Base> {
public:
    void Init(std::function<int()> onGetVehicleDuration, std::function<int()> onGetVehicleSpeed, PlayAdCall onPlayAd,
              std::function<void()> onReceiveReward, std::function<void()> onHide);

protected:
    // Needs Init beforehand to show real numbers.
    void WriteTexts() override;
    [[nodiscard]] EPlatformType AdType() const override { return EPlatformType::PlayerCapacity; }
    [[nodiscard]] std::string FunnelPlacement() const override { return "additional_cap"; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    // Despite the names, these two hold the capacity boost's duration in seconds and its amount.
    std::function<int()> _onGetVehicleDuration;
    std::function<int()> _onGetVehicleSpeed;
};

}  // namespace Zuzeze::RV
