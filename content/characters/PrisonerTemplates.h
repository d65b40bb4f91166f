#pragma once

#include "engine/Resources.h"

namespace content {

/// "ObjectPool/Common_Prisoner": a common prisoner as the follower trains
/// and the warden's train reload use it yet (its looks and states come
/// with the prisoners).
void register_prisoner_templates(engine::Resources& resources);

}  // namespace content
