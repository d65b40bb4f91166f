#pragma once
// The world map's views: the pin map with one pin per stage, the stage info
// panel, the reward gift that flies to the HUD's world-map button, and
// stand-ins for the four boost reward popups where no template serves
// those paths.

#include <array>
#include <string>

#include "engine/Runtime.h"
#include "engine/math/Color.h"

namespace content {

/// Seconds of the gift's show animation.
inline constexpr float kGiftShowLength = 0.5f;
/// The gift's resting place above the HUD's centre.
inline constexpr float kGiftRestY = 200.0f;

/// Seconds of the pin map's opening animation and of a pin's opening.
inline constexpr float kMapOpenLength = 0.4f;
inline constexpr float kPinOpenLength = 0.6f;
/// The areas around each pin step this many colours past the running sum.
inline constexpr std::array<int, 2> kNearAreaDefaultIndex{1, 2};
/// The stage's own 21 steps and room for the nearby areas at full progress.
inline constexpr int kMapColourCount = 24;
/// The info panel: facility slots, reward icons by type, seconds the bar grows.
inline constexpr int kFacilitySlotCount = 5;
inline constexpr int kRewardIconCount = 12;
inline constexpr float kInfoBarTime = 1.0f;
/// By facility character type - 2.
inline constexpr std::array<const char*, 5> kFacilityIcons{"ICN_Mine", "ICN_Restaurant", "ICN_Playground",
                                                           "ICN_Hospital", "ICN_Visitation"};
/// Low, middle and high bar, also the bubble's outline colours.
inline constexpr std::array<engine::Color, 3> kBarColours{engine::Color{0.9f, 0.35f, 0.3f, 1.0f},
                                                          engine::Color{0.95f, 0.75f, 0.25f, 1.0f},
                                                          engine::Color{0.35f, 0.8f, 0.4f, 1.0f}};

/// The info panel's map picture of a stage and its other icons.
[[nodiscard]] std::string InfoMapPicturePath(int stage);
[[nodiscard]] std::string InfoIconPath(const std::string& name);

void register_world_map_templates(engine::Resources& resources);

}  // namespace content
