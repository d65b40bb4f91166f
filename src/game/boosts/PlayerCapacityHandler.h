#pragma once
// The warden capacity boost: more carrying capacity for a while.

#include "game/boosts/SinglePlacementHandler.h"

namespace Zuzeze::RV {

class PlayerCapacityHandler final : public SinglePlacementHandler {
public:
    static constexpr const char* PLATFORM_PREFAB_PATH = "RVPlatform/PlayerCapacityPlatform";
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/PlayerCapacityPopup";
    /// Declared by the kind; the amount comes from remote configuration.
    static constexpr int PLAYER_CAPACITY_VALUE = 1;

    explicit PlayerCapacityHandler(HandlerParts::Pager popupView);

protected:
    void GrantReward() override;
    [[nodiscard]] float IconValue() const override;
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;
};

}  // namespace Zuzeze::RV
