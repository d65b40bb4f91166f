#pragma once

#include "engine/Resources.h"

namespace content {

/// Copies made per batch of every effect pool.
inline constexpr int kEffectBatch = 3;

/// "VFX/Particles/" + each effect kind, and the manager "VFX/VFXManager"
/// with one pool entry per kind.
void register_effect_templates(engine::Resources& resources);

}  // namespace content
