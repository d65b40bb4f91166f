#pragma once
// The world map's views: the pin map with one pin per stage, the stage info
// panel, the reward gift that flies to the HUD's world-map button, and
// stand-ins for the four boost reward popups where no template serves
// those paths.

#include "engine/Runtime.h"

namespace content {

/// Seconds of the gift's show animation.
inline constexpr float kGiftShowLength = 0.5f;
/// The gift's resting place above the HUD's centre.
inline constexpr float kGiftRestY = 200.0f;

void register_world_map_templates(engine::Resources& resources);

}  // namespace content
