#pragma once
// The five one-time free offers: the ride, warden capacity, worker speed
// and cleaner gifts, and the event guard's offer.

#include "game/boosts/FreeOfferHandler.h"

namespace Zuzeze::RV {

class FreeVehicleHandler final : public FreeOfferHandler {
public:
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/FreeVehiclePopup";
    explicit FreeVehicleHandler(HandlerParts::Pager popupView);

protected:
    /// Always the first ride variant; the paid rides go on after it.
    void GrantReward() override;
    [[nodiscard]] bool ReadFirst() const override;
    void StoreShown() override;
    [[nodiscard]] std::string OfferedNote() const override { return "User has FirstFreeVehicle"; }
    [[nodiscard]] EPlatformType PaidTwin() const override { return EPlatformType::Vehicle; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;
};

class FreeCapacityHandler final : public FreeOfferHandler {
public:
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/FreePlayerCapacityPopup";
    explicit FreeCapacityHandler(HandlerParts::Pager popupView);

protected:
    void GrantReward() override;
    [[nodiscard]] bool ReadFirst() const override;
    void StoreShown() override;
    [[nodiscard]] std::string OfferedNote() const override { return "User has FirstFreeCapacity"; }
    [[nodiscard]] EPlatformType PaidTwin() const override { return EPlatformType::PlayerCapacity; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;
};

class FreeWorkerSpeedHandler final : public FreeOfferHandler {
public:
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/FreeWorkerSpeedPopup";
    explicit FreeWorkerSpeedHandler(HandlerParts::Pager popupView);

protected:
    void GrantReward() override;
    [[nodiscard]] bool ReadFirst() const override;
    void StoreShown() override;
    [[nodiscard]] std::string OfferedNote() const override { return "User has FirstFreeWorkerSpeed"; }
    [[nodiscard]] EPlatformType PaidTwin() const override { return EPlatformType::WorkerSpeed; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;
};

/// Offered once per run (its mark is not stored); grants after a real video.
class FreePrisonEvnetGuardHandler final : public FreeOfferHandler {
public:
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/FreeGuardPopup";
    /// The guard's charges last until they are spent.
    static constexpr float GUARD_DURATION = 9999.0f;
    explicit FreePrisonEvnetGuardHandler(HandlerParts::Pager popupView);

protected:
    void GrantReward() override;
    [[nodiscard]] std::string OfferedNote() const override { return "User has FirstFreePrisonEventGuard"; }
    [[nodiscard]] EPlatformType PaidTwin() const override { return EPlatformType::Unknown; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;
};

/// When the gifted cleaner ends nothing is forced: the paid cleaner's pad
/// waits for a used-up toilet like any other time.
class FreeCleanerHandler final : public FreeOfferHandler {
public:
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/FreeCleanerPopup";
    explicit FreeCleanerHandler(HandlerParts::Pager popupView);

protected:
    void GrantReward() override;
    [[nodiscard]] bool ReadFirst() const override;
    void StoreShown() override;
    [[nodiscard]] std::string OfferedNote() const override { return "User has FirstFreeCleaner"; }
    [[nodiscard]] EPlatformType PaidTwin() const override { return EPlatformType::Unknown; }
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;
};

}  // namespace Zuzeze::RV
