#pragma once
// The scene object that routes pointer input to UI. Its presence is data for
// game code (which may disable or destroy a duplicate); simulated taps do
// not depend on it.

#include "engine/Component.h"

namespace engine {

class UiInputDispatcher : public Behaviour {
public:
    int pixel_drag_threshold = 10;
    bool send_navigation_events = true;

    /// The first enabled dispatcher on an active object, or null.
    [[nodiscard]] static UiInputDispatcher* current();
};

}  // namespace engine
