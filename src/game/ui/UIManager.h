#pragma once
// The main HUD, as far as the game scene's start and stage load use it: the
// rewarded-video popup view and the refresh calls for the shop, quick-offer,
// compass, guide-line and prison-event buttons, and the showing of single
// elements (the world-map button). Each call is recorded; the
// widgets come with the HUD. State belongs to the current runtime.

#include "engine/Handle.h"
#include "game/ui/EMainUIType.h"
#include "game/ui/RVPlatformPopupView.h"

namespace Zuzeze::UI {

class UIManager {
public:
    /// The HUD's rewarded-video popup view; none until the HUD exists.
    [[nodiscard]] static engine::Handle<RVPlatformPopupView> rvPlatformPopupView();
    static void RefreshShopButton(bool redDot);
    static void RefreshQuickButton(bool active);
    static void RefreshNavigateEvent();
    static void ShowGuideLine(bool counterOnboardDone);
    static void RefreshPrisonEventIcon();
    static void RefreshPrisonPoopIcon();
    static void MainUI_Activity(EMainUIType type, bool active);
    /// Shows the element with its appear animation.
    static void MainUI_ActiveShowAni(EMainUIType type);

    UIManager() = delete;
};

}  // namespace Zuzeze::UI
