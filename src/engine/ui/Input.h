#pragma once
// Touch, mouse and keyboard state of the current frame. Tests set the state
// between frames; a change shows as down/up during the next frame only (and
// until the frame after it starts), held until changed again. The touches
// are those set here, then one per finger of the simulated pointer
// (Pointer), in press order.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/Touch.h"

namespace engine {

class Input {
public:
    [[nodiscard]] static int touch_count();
    /// An index out of range is logged and reads as a default touch.
    [[nodiscard]] static Touch get_touch(int index);
    [[nodiscard]] static std::vector<Touch> touches();
    [[nodiscard]] static bool multi_touch_enabled();
    static void set_multi_touch_enabled(bool value);

    [[nodiscard]] static Vector3 mouse_position();
    /// Buttons 0..2; any other index reads false.
    [[nodiscard]] static bool mouse_button(int button);
    [[nodiscard]] static bool mouse_button_down(int button);
    [[nodiscard]] static bool mouse_button_up(int button);
    [[nodiscard]] static Vector2 mouse_scroll_delta();

    [[nodiscard]] static bool key(KeyCode k);
    [[nodiscard]] static bool key_down(KeyCode k);
    [[nodiscard]] static bool key_up(KeyCode k);
    [[nodiscard]] static bool any_key();

    /// A finger on the screen (a touch not ended or cancelled) or the left
    /// mouse button held.
    [[nodiscard]] static bool primary_pointer_held();

    // --- test side -----------------------------------------------------------
    static void set_touches(std::vector<Touch> touches);
    static void clear_touches() { set_touches({}); }
    static void set_mouse_position(Vector3 p);
    static void set_mouse_button(int button, bool held);
    static void set_mouse_scroll_delta(Vector2 d);
    static void set_key(KeyCode k, bool held);
};

}  // namespace engine
