#pragma once
// The four one-time gift popups and the free event guard's popup. The gifts
// are taken without a video; the guard's offer plays a real one.

#include <functional>
#include <string>

#include "game/boosts/FreeGiftPopup.h"
#include "game/boosts/FreeGiftPopup_Bases.h"
#include "game/boosts/OfferPopup.h"
#include "game/boosts/VehiclePopup_Base.h"

namespace Zuzeze::RV {

/// The free ride: its minutes and the fixed speed figure.
class FreeVehiclePopup : public FreeGiftPopup<VehiclePopup_Base> {
public:
    void Init(std::function<int()> onGetVehicleDuration, std::function<float()> onGetVehicleSpeed, PlayAdCall onPlayAd,
              std::function<void()> onReceiveReward);

protected:
    void WriteTexts() override;
    [[nodiscard]] EPlatformType FreeType() const override { return EPlatformType::FreeVehicle; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    std::function<int()> _onGetVehicleDuration;
    std::function<float()> _onGetVehicleSpeed;
};

/// The free warden capacity: its minutes and the capacity it adds.
class FreePlayerCapacityPopup : public FreeGiftPopup<FreePlayerCapacityPopup_Base> {
public:
    void Init(std::function<int()> onGetCapacityDuration, std::function<int()> onGetCapacityValue, PlayAdCall onPlayAd,
              std::function<void()> onReceiveReward);

protected:
    void WriteTexts() override;
    [[nodiscard]] EPlatformType FreeType() const override { return EPlatformType::FreeCapacity; }
    [[nodiscard]] bool ClicksButtons() const override { return true; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    std::function<int()> _onGetCapacityDuration;
    std::function<int()> _onGetCapacityValue;
};

/// The free worker speed: its minutes and the fixed speed figure.
class FreeWorkerSpeedPopup : public FreeGiftPopup<FreeWorkerSpeedPopup_Base> {
public:
    void Init(std::function<int()> onGetSpeedDuration, std::function<int()> onGetSpeedValue, PlayAdCall onPlayAd,
              std::function<void()> onReceiveReward);

protected:
    void WriteTexts() override;
    [[nodiscard]] EPlatformType FreeType() const override { return EPlatformType::FreeWorkerSpeed; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    std::function<int()> _onGetSpeedDuration;
    std::function<int()> _onGetSpeedValue;
};

/// The free cleaner: its minutes. Its free reward is reported under the
/// cleaner's own placement, without a video.
class FreeCleanerPopup : public FreeGiftPopup<VehiclePopup_Base> {
public:
    void Init(std::function<int()> onGetCleanerDuration, PlayAdCall onPlayAd, std::function<void()> onReceiveReward);

protected:
    void WriteTexts() override;
    [[nodiscard]] EPlatformType FreeType() const override { return EPlatformType::FreePrisonCleaner; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    std::function<int()> _onGetVehicleDuration;
};

/// The free event guard's one-time offer: its charges ("+" while charges
/// are left), a close button, and a real video for the guard's placement.
class FreePrisonEventGuardPopup : public OfferPopup<VehiclePopup_Base> {
public:
    void Init(std::function<int()> onGetEventGuardCount, PlayAdCall onPlayAd, std::function<void()> onReceiveReward);

protected:
    void WriteTexts() override;
    [[nodiscard]] EPlatformType AdType() const override { return EPlatformType::PrisonEventGuard; }
    [[nodiscard]] std::string FunnelPlacement() const override { return "special_force"; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;

private:
    std::function<int()> _onGetEventGuardCount;
};

}  // namespace Zuzeze::RV
