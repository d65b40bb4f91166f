/*
 * Turns simulated presses, moves and lifts into two parallel records: events delivered to pointer
 * handlers, and the finger list that Input reads. A press picks the topmost target and its
 * receiver once and stores them as a gesture under the pointer id; drags and the release look that
 * gesture up instead of picking again. The widget forms also have judge put into words why the
 * widget did not take the hit. Gestures and fingers both live in UiRegistry and are updated before
 * handlers run, so a handler sees the new state. Drag and release need an earlier press of the
 * same id.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>
#include <sstream>

#include "engine/Runtime.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {
using HandlerFn = void (PointerHandler::*)(PointerEventData&);

// A component that is not a Behaviour has no enabled flag, so being a PointerHandler is enough to
// count as live.
bool live_handler(const Component* c) {
    if (dynamic_cast<const PointerHandler*>(c) == nullptr) return false;
    const auto* b = dynamic_cast<const Behaviour*>(c);
    return b == nullptr || b->enabled();
}

/// The object itself or the nearest ancestor with a live pointer handler.
GameObject* receiver_of(GameObject* o) {
    // An object whose handlers are all disabled does not stop the walk, so its events pass up to
    // an ancestor.
    for (; o != nullptr; o = o->parent())
        for (const Component* c : o->components())
            if (live_handler(c)) return o;
    return nullptr;
}

/// Sends one event to every live handler of the receiver, over a snapshot:
/// a handler may destroy or deactivate anything.
void deliver(const Handle<GameObject>& receiver, HandlerFn fn, std::string_view name, PointerEventData& e) {
    GameObject* r = receiver.get();
    if (r == nullptr || !r->active_in_hierarchy()) return;
    std::vector<Handle<Component>> snapshot;
    // Disabled handlers are kept too, since liveness is tested just before each call: one enabled
    // by an earlier handler still gets this event, one added meanwhile does not.
    for (const Component* c : r->components())
        if (dynamic_cast<const PointerHandler*>(c) != nullptr) snapshot.push_back(c->self<Component>());
    for (const Handle<Component>& h : snapshot) {
        Component* c = h.get();
        // Resolved again for each handler. A lost or inactive receiver ends the delivery, while a
        // lost or disabled component only skips itself.
        GameObject* now = receiver.get();
        if (now == nullptr || !now->active_in_hierarchy()) return;
        if (c == nullptr || !live_handler(c)) continue;
        auto* ph = dynamic_cast<PointerHandler*>(c);
        // All handlers share the same event object, so what one changes in it the next one sees.
        runtime().guarded(*c, name, [&] { (ph->*fn)(e); });
    }
}

// Fits a press or tap, where nothing has moved yet; drag and release overwrite the press position
// and the delta.
PointerEventData event_at(Vector2 position, int pointer_id) {
    PointerEventData e;
    e.position = position;
    e.press_position = position;
    e.pointer_id = pointer_id;
    return e;
}

PointerHit pick(Vector2 position) {
    PointerHit hit;
    hit.position = position;
    if (GameObject* target = UiRaycast::top(position)) {
        hit.target = target->handle();
        // Without a receiver the handle stays null and deliver does nothing, though the target
        // still counts as hit.
        if (GameObject* r = receiver_of(target)) hit.receiver = r->handle();
    }
    return hit;
}

std::string point_text(Vector2 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

bool inside(const GameObject* o, const GameObject& widget) {
    for (; o != nullptr; o = o->parent())
        if (o == &widget) return true;
    return false;
}

/// Empty when the widget takes the hit; otherwise what happened instead.
std::string judge(const char* verb, GameObject& widget, const PointerHit& hit) {
    const std::string what =
        std::string(verb) + " on '" + Pointer::path_of(widget) + "' at " + point_text(hit.position);
    const GameObject* target = hit.target.get();
    if (target == nullptr) {
        return what + " hit nothing" + (widget.active_in_hierarchy() ? "" : " (the widget is inactive)");
    }
    // This may be an ancestor of the widget, when the widget has no live handler of its own.
    const GameObject* expected = receiver_of(&widget);
    // Both tests are needed. A hit on a plain label inside a button passes, because the label's
    // receiver is the button; a hit on a second button nested in the widget is inside it but has
    // another receiver, so it fails.
    if (!inside(target, widget) || hit.receiver.get() != expected) {
        std::string taken = what + " was taken by '" + Pointer::path_of(*target) + "'";
        if (const GameObject* r = hit.receiver.get(); r != nullptr && r != target)
            taken += ", whose events go to '" + Pointer::path_of(*r) + "'";
        return taken;
    }
    if (const auto* s = expected == nullptr ? nullptr : expected->get<Selectable>(); s != nullptr && !s->is_interactable())
        return what + " landed on '" + Pointer::path_of(*expected) + "', which is not interactable";
    return {};
}

// --- the fingers as Input sees them -------------------------------------------

std::vector<UiRegistry::PointerTouch>& fingers() { return UiRegistry::get().input.pointer_touches; }

// The result points into the vector, so it must not be kept across finger_down, which erases and
// appends.
UiRegistry::PointerTouch* finger(int pointer_id) {
    for (auto& f : fingers())
        if (f.touch.finger_id == pointer_id) return &f;
    return nullptr;
}

void finger_down(int pointer_id, Vector2 position) {
    auto& all = fingers();
    const int now = UiRegistry::frame();
    // Lifted fingers already gone from view, and an earlier lift of this one.
    std::erase_if(all, [&](const UiRegistry::PointerTouch& f) {
        // A lift stamped for frame 11 is kept while the current frame is 11 or earlier, so it can
        // still be seen; a press in frame 12 drops it.
        return f.touch.finger_id == pointer_id ||
               (f.touch.phase == TouchPhase::Ended && now > f.changed_frame);
    });
    UiRegistry::PointerTouch f;
    f.touch.finger_id = pointer_id;
    f.touch.position = position;
    f.touch.phase = TouchPhase::Began;
    f.changed_frame = UiRegistry::next_frame();
    all.push_back(f);
}

/// A move or a lift; several changes before one frame add up in it.
void finger_change(int pointer_id, Vector2 position, TouchPhase phase) {
    UiRegistry::PointerTouch* f = finger(pointer_id);
    // A finger with no entry is ignored without a log; drag and release have already reported an
    // unknown pointer.
    if (f == nullptr) return;
    const int next = UiRegistry::next_frame();
    const Vector2 step{position.x - f->touch.position.x, position.y - f->touch.position.y};
    if (f->changed_frame == next) {
        // Adds up the steps: a finger at x 10 moved to 14 and then 19 before the same frame gets 4
        // + 5 = 9. A lift, unlike a move, does replace Began.
        f->touch.delta_position = {f->touch.delta_position.x + step.x, f->touch.delta_position.y + step.y};
        // A finger that went down and moved before the frame still begins in it.
        if (!(phase == TouchPhase::Moved && f->touch.phase == TouchPhase::Began)) f->touch.phase = phase;
    } else {
        // The first change for a new frame starts the delta afresh instead of adding to the old
        // one.
        f->touch.delta_position = step;
        f->touch.phase = phase;
    }
    f->touch.position = position;
    f->changed_frame = next;
}

bool refuse_if_held(const char* what, int pointer_id) {
    // Only gestures count as holding. A tap stores none, so it never blocks a later press.
    if (UiRegistry::get().gestures.count(pointer_id) == 0) return false;
    log(LogType::Error, std::string("Pointer.") + what + ": pointer " + std::to_string(pointer_id) + " is already held");
    return true;
}

void deliver_tap(const PointerHit& hit, int pointer_id) {
    // The finger is already down and lifted before the first handler runs, and no gesture exists,
    // so is_held is false inside a tap's handlers.
    finger_down(pointer_id, hit.position);
    finger_change(pointer_id, hit.position, TouchPhase::Ended);
    PointerEventData e = event_at(hit.position, pointer_id);
    deliver(hit.receiver, &PointerHandler::on_pointer_down, "on_pointer_down", e);
    deliver(hit.receiver, &PointerHandler::on_pointer_up, "on_pointer_up", e);
    // Down and up carry a click count of 0; only the click itself reports 1.
    e.click_count = 1;
    deliver(hit.receiver, &PointerHandler::on_pointer_click, "on_pointer_click", e);
}

void begin_press(const PointerHit& hit, int pointer_id) {
    UiRegistry::Gesture g;
    g.target = hit.receiver;
    g.press_position = g.last_position = hit.position;
    // Stored even when the receiver is null, and before on_pointer_down, so that the handler can
    // already drag or release this pointer. Delivery uses the local copy, which outlives the map
    // entry.
    UiRegistry::get().gestures[pointer_id] = g;
    finger_down(pointer_id, hit.position);
    PointerEventData e = event_at(hit.position, pointer_id);
    deliver(g.target, &PointerHandler::on_pointer_down, "on_pointer_down", e);
}
}  // namespace

Vector2 Pointer::screen_centre_of(const GameObject& widget) {
    const auto* r = widget.get<UiRect>();
    if (r == nullptr) return {};
    const Vector2 c = r->rect().center();
    // The centre is in the rect's own space; the world x and y serve directly as the screen point,
    // and z is dropped.
    const Vector3 p = r->local_to_world({c.x, c.y, 0.0f});
    return {p.x, p.y};
}

std::string Pointer::path_of(const GameObject& widget) {
    std::string path = widget.name();
    for (const GameObject* o = widget.parent(); o != nullptr; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

TapResult Pointer::dead_widget(const char* what) {
    return {{}, std::string(what) + " on a widget that no longer exists"};
}

PointerHit Pointer::tap_at(Vector2 position, int pointer_id) {
    if (refuse_if_held("tap_at", pointer_id)) return {position, {}, {}};
    const PointerHit hit = pick(position);
    deliver_tap(hit, pointer_id);
    return hit;
}

PointerHit Pointer::press_at(Vector2 position, int pointer_id) {
    if (refuse_if_held("press_at", pointer_id)) return {position, {}, {}};
    const PointerHit hit = pick(position);
    begin_press(hit, pointer_id);
    return hit;
}

TapResult Pointer::tap(GameObject& widget, int pointer_id) {
    if (refuse_if_held("tap", pointer_id)) return {{}, "tap: pointer " + std::to_string(pointer_id) + " is already held"};
    TapResult result;
    result.hit = pick(screen_centre_of(widget));
    // Judged before delivery, because the handlers may destroy or change the widget. A failure
    // does not hold the tap back: the events still go to whatever was hit.
    result.failure = judge("tap", widget, result.hit);
    deliver_tap(result.hit, pointer_id);
    return result;
}

TapResult Pointer::press(GameObject& widget, int pointer_id) { return press(widget, screen_centre_of(widget), pointer_id); }

TapResult Pointer::press(GameObject& widget, Vector2 position, int pointer_id) {
    if (refuse_if_held("press", pointer_id)) return {{}, "press: pointer " + std::to_string(pointer_id) + " is already held"};
    TapResult result;
    result.hit = pick(position);
    result.failure = judge("press", widget, result.hit);
    begin_press(result.hit, pointer_id);
    return result;
}

bool Pointer::drag(Vector2 position, int pointer_id) {
    auto& gestures = UiRegistry::get().gestures;
    const auto it = gestures.find(pointer_id);
    if (it == gestures.end()) {
        log(LogType::Error, "Pointer.drag: pointer " + std::to_string(pointer_id) + " is not pressed");
        return false;
    }
    // Copied: a handler may start or end gestures of other pointers.
    UiRegistry::Gesture g = it->second;
    PointerEventData e = event_at(position, pointer_id);
    e.press_position = g.press_position;
    e.delta = {position.x - g.last_position.x, position.y - g.last_position.y};
    // Read before the flag is set, so on_begin_drag is sent once per gesture, followed by on_drag
    // for the same move.
    const bool first = !g.dragging;
    g.dragging = true;
    g.last_position = position;
    // Written back before delivery, so position_of already gives the new point inside the
    // handlers.
    UiRegistry::get().gestures[pointer_id] = g;
    finger_change(pointer_id, position, TouchPhase::Moved);
    e.dragging = true;
    if (first) deliver(g.target, &PointerHandler::on_begin_drag, "on_begin_drag", e);
    deliver(g.target, &PointerHandler::on_drag, "on_drag", e);
    return true;
}

bool Pointer::release(Vector2 position, int pointer_id) {
    auto& gestures = UiRegistry::get().gestures;
    const auto it = gestures.find(pointer_id);
    if (it == gestures.end()) {
        log(LogType::Error, "Pointer.release: pointer " + std::to_string(pointer_id) + " is not pressed");
        return false;
    }
    // Copied before the erase and erased before delivery, so a handler of the release may press
    // the same pointer again.
    const UiRegistry::Gesture g = it->second;
    gestures.erase(it);
    finger_change(pointer_id, position, TouchPhase::Ended);
    PointerEventData e = event_at(position, pointer_id);
    e.press_position = g.press_position;
    e.delta = {position.x - g.last_position.x, position.y - g.last_position.y};
    e.dragging = g.dragging;
    deliver(g.target, &PointerHandler::on_pointer_up, "on_pointer_up", e);
    // There is no distance threshold: a single drag call, even to the same point, turns the click
    // into an end of drag.
    if (g.dragging) {
        deliver(g.target, &PointerHandler::on_end_drag, "on_end_drag", e);
    } else {
        e.click_count = 1;
        deliver(g.target, &PointerHandler::on_pointer_click, "on_pointer_click", e);
    }
    return true;
}

TapResult Pointer::drag_path(GameObject& widget, const std::vector<Vector2>& positions, int pointer_id) {
    if (positions.empty()) {
        log(LogType::Error, "Pointer.drag_path: no positions");
        return {{}, "drag_path: no positions"};
    }
    // Asked before the press, since afterwards the pointer is held either way. The failure text
    // cannot tell either, because a press taken by something else still starts a gesture and the
    // path goes on.
    const bool busy = is_held(pointer_id);
    TapResult result = press(widget, positions.front(), pointer_id);
    if (busy) return result;  // refused and logged
    // Positions a, b, c give a press at a, drags to b and c and a release at c with zero delta. A
    // single position has no drag and ends as a click.
    for (std::size_t i = 1; i < positions.size(); ++i) drag(positions[i], pointer_id);
    release(positions.back(), pointer_id);
    return result;
}

TapResult Pointer::hold_drag(GameObject& widget, Vector2 offset, int steps, int pointer_id) {
    const bool busy = is_held(pointer_id);
    const Vector2 start = screen_centre_of(widget);
    TapResult result = press(widget, start, pointer_id);
    if (busy) return result;  // refused and logged
    // Zero or negative steps become one move, which also avoids dividing by zero below.
    const int n = steps < 1 ? 1 : steps;
    for (int i = 1; i <= n; ++i) {
        // An offset of 100 in 4 steps moves to 25, 50, 75 and 100 from the start. Each point is
        // computed from the start, so rounding does not build up.
        const float t = static_cast<float>(i) / static_cast<float>(n);
        drag({start.x + offset.x * t, start.y + offset.y * t}, pointer_id);
    }
    return result;
}

bool Pointer::is_held(int pointer_id) { return UiRegistry::get().gestures.count(pointer_id) != 0; }

Vector2 Pointer::position_of(int pointer_id) {
    const auto& gestures = UiRegistry::get().gestures;
    const auto it = gestures.find(pointer_id);
    // Zero is also a valid position; is_held tells the two apart.
    return it == gestures.end() ? Vector2{} : it->second.last_position;
}

}  // namespace engine
