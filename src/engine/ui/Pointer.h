#pragma once
// Simulated pointer input, routed as the phone's UI input routes it. A press
// or tap at a screen point goes to the topmost raycast target there (see
// UiRaycast). Its events go to the pointer handlers of that object, or of
// its nearest ancestor that has any, in component order; disabled handler
// behaviours are skipped. A target with no handler on it or above takes the
// tap and does nothing: that is how blockers and dimmers stop what is below.
// Drags and the release go to whatever took the press. A handler that throws
// is logged and the next one still runs. Selectables decide for themselves
// whether to act (a non-interactable button takes the tap and ignores it).
//
// Each pointer id is a finger. From the press to the release it is one of
// Input's touches: Began in the frame after the press, Moved in the frame
// after a drag, Stationary otherwise, Ended in the frame after the release,
// then gone.
//
// The widget forms aim at a widget: they press at its centre (or at a given
// point) and answer whether the widget took the press, and what took it
// when it did not. The widget took it when the topmost target is the widget
// or inside it, its events went to the widget's own handlers, and the
// widget, if it is a selectable, is interactable.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {

/// What a press or tap at a screen point landed on.
struct PointerHit {
    Vector2 position{};
    /// The topmost raycast target; null when nothing is under the point.
    Handle<GameObject> target;
    /// Whose handlers got the events: the target or an ancestor; null when
    /// nothing was hit or the target has no handler above it.
    Handle<GameObject> receiver;
};

/// The answer of a press or tap aimed at a widget.
struct TapResult {
    PointerHit hit;
    /// Empty when the widget took it; otherwise why not, naming what did.
    std::string failure;

    explicit operator bool() const noexcept { return failure.empty(); }
};

class Pointer {
public:
    // --- at a screen point ---------------------------------------------------
    /// pointer_down, pointer_up, then click, to whatever is under the point.
    static PointerHit tap_at(Vector2 position, int pointer_id = 0);
    /// Starts a gesture at the point (also where nothing takes it: the finger
    /// is on the screen all the same). A pointer already held is an error.
    static PointerHit press_at(Vector2 position, int pointer_id = 0);

    // --- aimed at a widget -----------------------------------------------------
    /// tap_at the widget's centre.
    static TapResult tap(GameObject& widget, int pointer_id = 0);
    template <class T>
    static TapResult tap(const Handle<T>& widget, int pointer_id = 0) {
        GameObject* o = object_of(widget);
        return o != nullptr ? tap(*o, pointer_id) : dead_widget("tap");
    }
    /// press_at the widget's centre.
    static TapResult press(GameObject& widget, int pointer_id = 0);
    template <class T>
    static TapResult press(const Handle<T>& widget, int pointer_id = 0) {
        GameObject* o = object_of(widget);
        return o != nullptr ? press(*o, pointer_id) : dead_widget("press");
    }
    /// press_at `position`, expecting the widget to take it.
    static TapResult press(GameObject& widget, Vector2 position, int pointer_id = 0);
    template <class T>
    static TapResult press(const Handle<T>& widget, Vector2 position, int pointer_id = 0) {
        GameObject* o = object_of(widget);
        return o != nullptr ? press(*o, position, pointer_id) : dead_widget("press");
    }

    // --- the held pointer --------------------------------------------------------
    /// Moves the pressed pointer: begin_drag on the first move, then drag.
    static bool drag(Vector2 position, int pointer_id = 0);
    /// Ends the gesture: pointer_up, then end_drag after a drag or click otherwise.
    static bool release(Vector2 position, int pointer_id = 0);
    /// press at the first position, drag through the others, release at the last.
    static TapResult drag_path(GameObject& widget, const std::vector<Vector2>& positions, int pointer_id = 0);
    template <class T>
    static TapResult drag_path(const Handle<T>& widget, const std::vector<Vector2>& positions, int pointer_id = 0) {
        GameObject* o = object_of(widget);
        return o != nullptr ? drag_path(*o, positions, pointer_id) : dead_widget("drag_path");
    }
    /// Joystick use: press at the widget's centre and drag by `offset` in
    /// `steps` equal moves, leaving the pointer held.
    static TapResult hold_drag(GameObject& widget, Vector2 offset, int steps = 1, int pointer_id = 0);
    template <class T>
    static TapResult hold_drag(const Handle<T>& widget, Vector2 offset, int steps = 1, int pointer_id = 0) {
        GameObject* o = object_of(widget);
        return o != nullptr ? hold_drag(*o, offset, steps, pointer_id) : dead_widget("hold_drag");
    }
    /// True while a gesture of this pointer is in progress.
    [[nodiscard]] static bool is_held(int pointer_id = 0);
    /// Where the held pointer is; zero when it is not held.
    [[nodiscard]] static Vector2 position_of(int pointer_id = 0);

    /// The screen point of the centre of the widget's rect; zero without a rect.
    [[nodiscard]] static Vector2 screen_centre_of(const GameObject& widget);
    /// "Root/child/widget", for messages.
    [[nodiscard]] static std::string path_of(const GameObject& widget);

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
    static TapResult dead_widget(const char* what);
};

}  // namespace engine
