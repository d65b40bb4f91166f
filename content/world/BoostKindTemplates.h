#pragma once
// The paid boost kinds' templates: their pads (the money box and the safe
// with a money box model per stage, the three rides, worker speed, warden
// capacity, guard, cleaner), their offer popups (the skate's and the
// bike's carrying their ride's kind) and the four reward popups. Every
// popup has the clips "Popup_Show", "Popup_Hide" and "Popup_Receive" and
// starts hidden; every pad is a 2 by 2 trigger for the warden with the
// show and hide clips and the gauge.

#include <string_view>

namespace engine {
class Resources;
}

namespace content {

inline constexpr float kPopupShowSeconds = 0.33f;
inline constexpr float kPopupHideSeconds = 0.25f;
inline constexpr float kPopupReceiveSeconds = 0.5f;
inline constexpr float kBoostPadClipSeconds = 0.5f;
inline constexpr int kBoostStages = 5;

/// The pad and popup templates the boost handlers load, and the reward
/// popups' templates.
inline constexpr std::string_view kBoostPadPaths[] = {
    "RVPlatform/MoneyPlatform",       "RVPlatform/MoneyPlatform_safe",     "RVPlatform/VehiclePlatform",
    "RVPlatform/VehiclePlatform_skate", "RVPlatform/VehiclePlatform_bike", "RVPlatform/WorkerSpeedPlatform",
    "RVPlatform/PlayerCapacityPlatform", "RVPlatform/GuardPlatform",       "RVPlatform/CleanerPlatform",
};
inline constexpr std::string_view kBoostOfferPopupPaths[] = {
    "RVPlatform/MoneyPopup",       "RVPlatform/MoneyPopup_safe",     "RVPlatform/VehiclePopup",
    "RVPlatform/VehiclePopup_skate", "RVPlatform/VehiclePopup_bike", "RVPlatform/WorkerSpeedPopup",
    "RVPlatform/PlayerCapacityPopup", "RVPlatform/GuardPopup",       "RVPlatform/CleanerPopup",
};
inline constexpr std::string_view kBoostRewardPopupPaths[] = {
    "RVPlatform/VehicleRewardPopup",
    "RVPlatform/PlayerCapacityRewardPopup",
    "RVPlatform/WorkerSpeedRewardPopup",
    "RVPlatform/GuardRewardPopup",
};

void register_boost_kind_templates(engine::Resources& resources);

}  // namespace content
