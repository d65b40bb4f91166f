#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger as the input state reports it for the current frame.
struct Touch {
    int finger_id = 0;
    Vector2 position{};
    Vector2 delta_position{};
    TouchPhase phase = TouchPhase::Began;
    float delta_time = 0.0f;
    int tap_count = 1;
};

}  // namespace engine
