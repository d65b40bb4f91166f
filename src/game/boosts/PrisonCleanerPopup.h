/*
 * Plugs the cleaner's ad type, funnel name and label text into OfferPopup through overrides, with
 * the values pulled from callbacks given to Init.
 */
#pragma once
// The cleaner's offer: its minutes ("+" while one runs).

#include <functional>
#include <string>

#include "game/boosts/OfferPopup.h"
#include "game/boosts/VehiclePopup_Base.h"

namespace Zuzeze::RV {

class PrisonCleanerPopup : public OfferPopup<VehiclePopup_Base> {
public:
    void Init(std::function<int()> onGetVehicleDuration, std::function<float()> onGetVehicleSpeed, PlayAdCall onPlayAd,
              std::function<void()> onReceiveReward, std::function<void()> onHide);

protected:
    void WriteTexts() override;
    [[nodiscard]] EPlatformType AdType() const override { return EPlatformType::PrisonCleaner; }
    // The funnel key is waste_cleaner, which differs from the ad type's name, so a search for
    // PrisonCleaner does not lead to it.
    [[nodiscard]] std::string FunnelPlacement() const override { return "waste_cleaner"; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    std::function<int()> _onGetVehicleDuration;
    std::function<float()> _onGetVehicleSpeed;
    std::function<void(bool)> _onBlockInput;
};

}  // namespace Zuzeze::RV
