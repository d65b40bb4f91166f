/*
 * Adapts OfferPopup to the event guard: overrides give the ad type, funnel name and label text,
 * and Init takes the callback that tells the charge count.
 */
#pragma once
// The event guard's offer: the charges it gives ("+" while charges are left).

#include <functional>
#include <string>

#include "game/boosts/OfferPopup.h"
#include "game/boosts/VehiclePopup_Base.h"

namespace Zuzeze::RV {

class PrisonEventGuardPopup : public OfferPopup<VehiclePopup_Base> {
public:
    void Init(std::function<int()> onGetEventGuardCount, PlayAdCall onPlayAd,
              std::function<void()> onReceiveReward, std::function<void()> onHide);

protected:
    void WriteTexts() override;
    [[nodiscard]] EPlatformType AdType() const override { return EPlatformType::PrisonEventGuard; }
    // The funnel key for this offer is special_force, not the event guard's name.
    [[nodiscard]] std::string FunnelPlacement() const override { return "special_force"; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    std::function<int()> _onGetEventGuardCount;
};

}  // namespace Zuzeze::RV
