#pragma once
// The engine's object layers the game names.

namespace content {

inline constexpr int kPlayableLayer = 8;
inline constexpr int kStaffLayer = 9;
inline constexpr int kPrisonerLayer = 10;
/// Bills lying on the floor: they wait for the warden, never for each other.
inline constexpr int kMoneyLayer = 11;

/// Names the layers of the current runtime and sets which of them meet.
void register_layer_names();

}  // namespace content
