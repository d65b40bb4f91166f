#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

/// What a pointer handler learns about one pointer event.
struct PointerEventData {
    Vector2 position{};        ///< screen pixels
    Vector2 delta{};           ///< since the previous event of this gesture
    Vector2 press_position{};
    int pointer_id = 0;
    PointerButton button = PointerButton::Left;
    int click_count = 0;
    bool dragging = false;
    bool used = false;

    void use() { used = true; }
};

}  // namespace engine
