#pragma once
// The worker speed boost: faster staff for a while (offered only while a
// worker exists).

#include "game/boosts/SinglePlacementHandler.h"

namespace Zuzeze::RV {

class WorkerSpeedHandler final : public SinglePlacementHandler {
public:
    static constexpr const char* PLATFORM_PREFAB_PATH = "RVPlatform/WorkerSpeedPlatform";
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/WorkerSpeedPopup";
    /// Declared by the kind; the amount comes from remote configuration.
    static constexpr int WORKER_ADD_SPEED = 4;

    explicit WorkerSpeedHandler(HandlerParts::Pager popupView);

protected:
    void GrantReward() override;
    [[nodiscard]] float IconValue() const override;
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;
};

}  // namespace Zuzeze::RV
