#pragma once
// The one place that switches no-ads on during play (once per run: the
// profile's flag, saved, the banner hidden, the offer popup hidden), and
// the owner of the no-ads offer popup "Popup/NoAdsPopup", made on its first
// showing under the HUD root and kept. Nothing in the game shows the offer
// yet. State belongs to the current runtime.

#include <functional>

#include "engine/Handle.h"

namespace Zuzeze::NoAds {

class NoAdsPopup;

class NoAdsManager {
public:
    static constexpr const char* POPUP_PATH = "Popup/NoAdsPopup";

    static void ActivationNoAds();
    /// Shows the offer; `hideAction` runs once when it hides.
    static void ShowPopup(std::function<void()> hideAction);
    static void HidePopup();

    /// The popup, when it was ever made.
    [[nodiscard]] static engine::Handle<NoAdsPopup> Popup();
    [[nodiscard]] static bool IsActivated();

    NoAdsManager() = delete;

private:
    static void CreateView();
};

}  // namespace Zuzeze::NoAds
