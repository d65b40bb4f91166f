#pragma once
// The object layers the shipped content names: the warden's and the staff's,
// which the zones' masks and the characters' templates use.

namespace content {

inline constexpr int kPlayableLayer = 8;
inline constexpr int kStaffLayer = 9;

/// Names the layers in the current runtime's table.
void register_layers();

}  // namespace content
