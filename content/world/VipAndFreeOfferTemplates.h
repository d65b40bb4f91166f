#pragma once
// The VIP spot's pad and offer popup, and the five one-time free offers'
// popups. The VIP pad is a 2 by 2 trigger for the warden with its gauge,
// a car, the point where the two figures step out, the VIP and the escort
// (walking prisoner bodies) with their marks in front of the pad, and the
// hold display; the VIP popup has the reward, close and sorry buttons and
// one picture of each kind per stage. The gift popups have no close button
// showing; the guard's offer has one. Every popup starts hidden and has the
// clips "Popup_Show", "Popup_Hide" and "Popup_Receive".

#include <string_view>

namespace engine {
class Resources;
}

namespace content {

inline constexpr std::string_view kVipPadPath = "RVPlatform/VIPPlatform";
inline constexpr std::string_view kVipPopupPath = "RVPlatform/VIPPopup";
inline constexpr std::string_view kFreeOfferPopupPaths[] = {
    "RVPlatform/FreeVehiclePopup", "RVPlatform/FreePlayerCapacityPopup", "RVPlatform/FreeWorkerSpeedPopup",
    "RVPlatform/FreeGuardPopup",   "RVPlatform/FreeCleanerPopup",
};

void register_vip_and_free_offer_templates(engine::Resources& resources);

}  // namespace content
