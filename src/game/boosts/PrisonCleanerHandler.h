#pragma once
// The cleaner: the cleaner jailer on duty for a while (offered only while a
// cell toilet is out of paper).

#include "game/boosts/SinglePlacementHandler.h"

namespace Zuzeze::RV {

class PrisonCleanerHandler final : public SinglePlacementHandler {
public:
    static constexpr const char* PLATFORM_PREFAB_PATH = "RVPlatform/CleanerPlatform";
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/CleanerPopup";

    explicit PrisonCleanerHandler(HandlerParts::Pager popupView);

protected:
    void GrantReward() override;
    [[nodiscard]] float IconValue() const override;
    [[nodiscard]] Kavendro::Util::LogClassPrinter& Printer() const override;
};

}  // namespace Zuzeze::RV
