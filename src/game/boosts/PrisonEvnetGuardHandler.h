#pragma once
// The event guard: the guard jailer on duty for a number of prison events.

#include "game/boosts/SinglePlacementHandler.h"

namespace Zuzeze::RV {

class PrisonEvnetGuardHandler final : public SinglePlacementHandler {
public:
    static constexpr const char* PLATFORM_PREFAB_PATH = "RVPlatform/GuardPlatform";
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/GuardPopup";
    /// The guard boost counts charges, not time: it is granted for this long.
    static constexpr float GUARD_DURATION_S = 9999.0f;

    explicit PrisonEvnetGuardHandler(HandlerParts::Pager popupView);

protected:
    void GrantReward() override;
    [[nodiscard]] float IconValue() const override;
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;
};

}  // namespace Zuzeze::RV
