#pragma once

#include "engine/Resources.h"

namespace content {

/// "SoundManager": the music with both variants and the stage clips, and
/// one sound entry per effect in their order, every clip with its length.
void register_sound_templates(engine::Resources& resources);

}  // namespace content
