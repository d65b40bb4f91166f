#pragma once
// The boost icon strips of the HUD: "RVPlatform/UI/RVPlatformView" with the
// money, vehicle and plain icons, "RVPlatform/UI/RVPlatformView_vip" with the
// VIP icon and its bar.

#include "engine/Handle.h"

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

namespace Zuzeze::UI {
class RVPlatformPopupView;
}

void register_boost_hud_templates(engine::Resources& resources);
/// The boost offers' pager on `pager` (stretched over the HUD): the dimmer,
/// the popups' root, the arrows and the page row with its template dot.
engine::Handle<Zuzeze::UI::RVPlatformPopupView> build_boost_popup_pager(engine::GameObject& pager);
