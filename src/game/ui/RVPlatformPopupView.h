#pragma once
// The rewarded-video offer popup of the HUD; its widgets and behaviour come
// with the boost spots. The HUD hands it to the boost spots at start.

#include "uikit/UIBase.h"

namespace Zuzeze::UI {

class RVPlatformPopupView : public Kavendro::UIv2::UIBase {};

}  // namespace Zuzeze::UI
