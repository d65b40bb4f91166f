#pragma once
// The game's binding of the paced interstitial: it hands the feature when an
// interstitial may come (stage 1 holds them back below the start level), how
// to show one (through the ads helper), where the announcement popup is and
// what a popup reward does (nothing in this game). After every request,
// whatever its outcome, it counts a watched interstitial on the current
// stage and sends the ad event. Initialize runs at every game-scene start;
// the feature itself is set up and started once per run, and not started
// at all while the player owns no-ads.

#include <cstdint>
#include <functional>
#include <string>

#include "game/ads/DISManager.h"
#include "game/ads/DISWPSampleView.h"

namespace Zuzeze::Interstitial {

class InterstitialController {
public:
    using RequestRewardDelegate = std::function<void(std::int32_t amount)>;
    /// The popup component type is the framework's view; the template at
    /// the popup path carries the prison's view, derived from it.
    using Feature = Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::DISManager<
        Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI::DISWPSampleView>;

    static constexpr const char* POPUP_VIEW_PREFAB_PATH = "Popup/Interstitial/DISWPPrisonView";
    static constexpr const char* PLACEMENT = "Intersitial";

    static void Initialize();
    /// Holds the running interval's end while the building-upgrade view is
    /// open; the interval keeps counting.
    static void PuaseInterstitial();
    static void ResumeInterstitial();
    [[nodiscard]] static bool IsPaused();

    /// Starts the feature unless the player owns no-ads.
    static void ShowInterstitial();
    static void ShowInterstitialPopup();

    // The feature's context.
    static bool IsEnableInterstitialDelegate();
    /// With no-ads owned the feature stops for the run and `done` is never
    /// called; otherwise the request goes to the ads helper.
    static void TryShowInterstitialDelegate(std::function<void()> done);
    static bool IsInterstitialReadyDelegate();
    static void RequestRewardDistributionDelegate(std::int32_t amount);
    [[nodiscard]] static std::string GetPopupViewPrefabPathDelegate();

    /// Any stage but the first; on the first, a level of at least "IS_START_LV".
    [[nodiscard]] static bool CheckUserState();
    /// Once per request: the play time, the count, the "AD" event, then the
    /// feature's done callbacks.
    static void InterstitialCallback();

    /// The optional popup-reward handler; nothing in the game sets it.
    static void SetRequestRewardDelegate(RequestRewardDelegate handler);
    /// "IS_START_LV" as read at the last Initialize.
    [[nodiscard]] static std::int32_t IdleStartLevel();

    InterstitialController() = delete;
};

}  // namespace Zuzeze::Interstitial
