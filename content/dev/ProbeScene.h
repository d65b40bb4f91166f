#pragma once
// A test scene with the manual probes, outside the shipped scene list.

#include "engine/Runtime.h"

namespace content {

inline constexpr const char* kProbeSceneName = "TestProbes";

/// The scene: one object holding the transition-screen probe and the two
/// boost-spot probes.
[[nodiscard]] engine::SceneDef probe_scene();

}  // namespace content
