#pragma once

#include "engine/Resources.h"

namespace content {

inline constexpr const char* kPlayableController = "Animator/Playable";
inline constexpr const char* kFullIconController = "Animator/PlayableFullIcon";
/// The warden's turn rate, degrees per second.
inline constexpr float kWardenRotSpeed = 720.0f;

/// "Characters/Playable": the warden with its collider, agent, animator,
/// anchors, column, baton, brush, vehicles, dust, train slots and full
/// icon; its animator controllers and its default body mesh.
void register_playable_template(engine::Resources& resources);

}  // namespace content
