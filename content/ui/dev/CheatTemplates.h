#pragma once
// The cheat console's panel, group button and six item views; registered
// in developer builds only.

#include "engine/Runtime.h"

namespace content {

void register_cheat_templates(engine::Resources& resources);

}  // namespace content
