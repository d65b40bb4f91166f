#pragma once
// Simulated pointer input. Taps and gestures address a widget directly (no
// picking by position). The events go to the pointer handlers of the widget,
// or of its nearest ancestor that has any, in component order; disabled
// handler behaviours are skipped. A widget receives input only when:
//  - it is active in the hierarchy and its graphic (if any) is enabled;
//  - the receiving widget (if selectable) is interactable;
//  - no governing UI group has interactable or blocks_input off.
// A handler that throws is logged and the next one still runs.

#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {

class Pointer {
public:
    [[nodiscard]] static bool can_receive(const GameObject& widget);

    /// pointer_down, pointer_up, then click, at the widget's screen position.
    /// False (and no event) when the widget cannot receive input.
    static bool tap(GameObject& widget, int pointer_id = 0);
    template <class T>
    static bool tap(const Handle<T>& widget, int pointer_id = 0) {
        GameObject* o = object_of(widget);
        return o != nullptr && tap(*o, pointer_id);
    }

    /// Starts a gesture: pointer_down at `position`.
    static bool press(GameObject& widget, Vector2 position, int pointer_id = 0);
    template <class T>
    static bool press(const Handle<T>& widget, Vector2 position, int pointer_id = 0) {
        GameObject* o = object_of(widget);
        return o != nullptr && press(*o, position, pointer_id);
    }
    /// Moves the pressed pointer: begin_drag on the first move, then drag.
    static bool drag(Vector2 position, int pointer_id = 0);
    /// Ends the gesture: pointer_up, then end_drag after a drag or click otherwise.
    static bool release(Vector2 position, int pointer_id = 0);
    /// press at the first position, drag through the others, release at the last.
    static bool drag_path(GameObject& widget, const std::vector<Vector2>& positions, int pointer_id = 0);
    template <class T>
    static bool drag_path(const Handle<T>& widget, const std::vector<Vector2>& positions, int pointer_id = 0) {
        GameObject* o = object_of(widget);
        return o != nullptr && drag_path(*o, positions, pointer_id);
    }
    /// Joystick use: press at the widget's screen position and drag by
    /// `offset` in `steps` equal moves, leaving the pointer held.
    static bool hold_drag(GameObject& widget, Vector2 offset, int steps = 1, int pointer_id = 0);
    template <class T>
    static bool hold_drag(const Handle<T>& widget, Vector2 offset, int steps = 1, int pointer_id = 0) {
        GameObject* o = object_of(widget);
        return o != nullptr && hold_drag(*o, offset, steps, pointer_id);
    }
    /// True while a gesture of this pointer is in progress.
    [[nodiscard]] static bool is_held(int pointer_id = 0);

    /// The widget's screen position (its rect pivot), or zero without a rect.
    [[nodiscard]] static Vector2 screen_position_of(const GameObject& widget);

private:
    template <class T>
    static GameObject* object_of(const Handle<T>& h) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return h.get();
        } else {
            T* c = h.get();
            return c == nullptr ? nullptr : &c->game_object();
        }
    }
};

}  // namespace engine
