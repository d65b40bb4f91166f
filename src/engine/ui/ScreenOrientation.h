/*
 * Orientation values for Screen; set_device picks only Portrait or LandscapeLeft.
 */
#pragma once

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

}  // namespace engine
