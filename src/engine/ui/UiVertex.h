#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// One vertex a graphic emits when its mesh is built.
struct UiVertex {
    Vector3 position{};
    Color colour = Color::white();
    Vector2 uv{};
};

}  // namespace engine
