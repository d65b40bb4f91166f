#pragma once

#include "engine/Resources.h"

namespace content {

inline constexpr float kCameraFieldOfView = 40.0f;

/// "Objects/CameraController": the rig with its two layouts' settings, its
/// tour and room-turn curves, the child root, the look-centre anchor and
/// the main camera.
void register_camera_template(engine::Resources& resources);

}  // namespace content
