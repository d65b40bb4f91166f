/*
 * Answers input polls from state in the shared UiRegistry, which the setters write. A key or mouse
 * button is a held flag plus the frame in which its last change shows: change stamps the next
 * frame, and went compares that stamp with the current one to report a press or release for a
 * single frame. Touch reads all go through visible_touches, so the count, the index and the list
 * agree within a frame.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <string>

#include "engine/Runtime.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {
UiRegistry::InputState& state() { return UiRegistry::get().input; }

// If a key goes down in frame 10 and is stamped 11, it reads as held at once, but key_down is true
// only in frame 11.
bool went(const UiRegistry::ButtonState& b, bool to_held) {
    return b.held == to_held && b.changed_frame == UiRegistry::frame();
}

void change(UiRegistry::ButtonState& b, bool held) {
    // Repeating the same state must not renew the stamp, or a key held down would report a fresh
    // press each time. A press and release before the next frame share one stamp, and only the
    // release shows.
    if (b.held == held) return;
    b.held = held;
    b.changed_frame = UiRegistry::next_frame();
}

// Null for a key that was never set. Using find keeps a mere query from adding an entry to the
// map.
const UiRegistry::ButtonState* key_state(KeyCode k) {
    const auto& keys = state().keys;
    const auto it = keys.find(k);
    return it == keys.end() ? nullptr : &it->second;
}

bool valid_button(int button) { return button >= 0 && button < 3; }

/// The touches set by tests, then the simulated pointers' fingers as the
/// current frame sees them: a change shows in the frame after it, then a
/// moving finger reads as stationary and a lifted one is gone.
std::vector<Touch> visible_touches() {
    // These are passed on as they were set: their phases do not age, and they stay until
    // set_touches replaces them.
    std::vector<Touch> out = state().touches;
    const int now = UiRegistry::frame();
    for (const UiRegistry::PointerTouch& p : state().pointer_touches) {
        Touch t = p.touch;
        // With a changed_frame of 11, a lifted finger still reads as Ended in frame 11 and is left
        // out from 12 on, while a moved one keeps its delta in 11 and has none from 12.
        if (now > p.changed_frame) {
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
            t.phase = TouchPhase::Stationary;
            t.delta_position = {};
        }
        out.push_back(t);
    }
    return out;
}

bool on_screen(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; }
}  // namespace

int Input::touch_count() { return static_cast<int>(visible_touches().size()); }

// The index is a position in this frame's list, not a finger's identity, so it can shift when an
// earlier touch drops out. A bad index is logged and gives a default Touch.
Touch Input::get_touch(int index) {
    const std::vector<Touch> t = visible_touches();
    if (index < 0 || index >= static_cast<int>(t.size())) {
        log(LogType::Error, "Input.get_touch: no touch at index " + std::to_string(index));
        return {};
    }
    return t[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::touches() { return visible_touches(); }
bool Input::multi_touch_enabled() { return state().multi_touch; }
void Input::set_multi_touch_enabled(bool value) { state().multi_touch = value; }
Vector3 Input::mouse_position() { return state().mouse_position; }

bool Input::mouse_button(int button) {
    // The range check must come first, as it guards the array access; an unknown button simply
    // reads as not held.
    return valid_button(button) && state().mouse[static_cast<std::size_t>(button)].held;
}
bool Input::mouse_button_down(int button) {
    return valid_button(button) && went(state().mouse[static_cast<std::size_t>(button)], true);
}
bool Input::mouse_button_up(int button) {
    return valid_button(button) && went(state().mouse[static_cast<std::size_t>(button)], false);
}
Vector2 Input::mouse_scroll_delta() { return state().scroll_delta; }

bool Input::key(KeyCode k) {
    const auto* s = key_state(k);
    return s != nullptr && s->held;
}
bool Input::key_down(KeyCode k) {
    const auto* s = key_state(k);
    return s != nullptr && went(*s, true);
}
bool Input::key_up(KeyCode k) {
    const auto* s = key_state(k);
    return s != nullptr && went(*s, false);
}

// Looks at held state, not at fresh presses. Mouse buttons count as keys here, but touches do not.
bool Input::any_key() {
    for (const auto& [k, s] : state().keys)
        if (s.held) return true;
    for (const auto& m : state().mouse)
        if (m.held) return true;
    return false;
}

bool Input::primary_pointer_held() {
    const std::vector<Touch> t = visible_touches();
    // A finger lifted this frame is still in the list, so its phase has to be checked; the first
    // mouse button counts as a pointer too.
    return std::any_of(t.begin(), t.end(), on_screen) || mouse_button(0);
}

void Input::set_touches(std::vector<Touch> touches) { state().touches = std::move(touches); }
void Input::set_mouse_position(Vector3 p) { state().mouse_position = p; }

void Input::set_mouse_button(int button, bool held) {
    if (!valid_button(button)) {
        log(LogType::Error, "Input.set_mouse_button: no mouse button " + std::to_string(button));
        return;
    }
    change(state().mouse[static_cast<std::size_t>(button)], held);
}

void Input::set_mouse_scroll_delta(Vector2 d) { state().scroll_delta = d; }

void Input::set_key(KeyCode k, bool held) {
    // None gets no entry, so it can never make any_key true.
    if (k == KeyCode::None) return;
    change(state().keys[k], held);
}

}  // namespace engine
