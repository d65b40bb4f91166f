#pragma once
// The engine's object layers the game names.

namespace content {

inline constexpr int kPlayableLayer = 8;
inline constexpr int kStaffLayer = 9;
inline constexpr int kPrisonerLayer = 10;

/// Names the layers of the current runtime.
void register_layer_names();

}  // namespace content
