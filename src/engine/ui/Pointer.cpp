#include "engine/ui/Pointer.h"

#include <string>

#include "engine/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {
using HandlerFn = void (PointerHandler::*)(PointerEventData&);

bool live_handler(const Component* c) {
    if (dynamic_cast<const PointerHandler*>(c) == nullptr) return false;
    const auto* b = dynamic_cast<const Behaviour*>(c);
    return b == nullptr || b->enabled();
}

/// The widget itself or the nearest ancestor with a live pointer handler.
GameObject* receiver_of(GameObject& widget) {
    for (GameObject* o = &widget; o != nullptr; o = o->parent())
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
    for (const Component* c : r->components())
        if (dynamic_cast<const PointerHandler*>(c) != nullptr) snapshot.push_back(c->self<Component>());
    for (const Handle<Component>& h : snapshot) {
        Component* c = h.get();
        GameObject* now = receiver.get();
        if (now == nullptr || !now->active_in_hierarchy()) return;
        if (c == nullptr || !live_handler(c)) continue;
        auto* ph = dynamic_cast<PointerHandler*>(c);
        runtime().guarded(*c, name, [&] { (ph->*fn)(e); });
    }
}

PointerEventData event_at(Vector2 position, int pointer_id) {
    PointerEventData e;
    e.position = position;
    e.press_position = position;
    e.pointer_id = pointer_id;
    return e;
}
}  // namespace

bool Pointer::can_receive(const GameObject& widget) {
    if (!widget.active_in_hierarchy()) return false;
    if (const auto* g = widget.get<Graphic>(); g != nullptr && !g->enabled()) return false;
    GameObject* receiver = receiver_of(const_cast<GameObject&>(widget));
    if (receiver == nullptr) return false;
    if (const auto* s = receiver->get<Selectable>(); s != nullptr && !s->interactable()) return false;
    return UiGroup::allows_input(widget);
}

Vector2 Pointer::screen_position_of(const GameObject& widget) {
    const auto* r = widget.get<UiRect>();
    return r == nullptr ? Vector2{} : r->screen_position();
}

bool Pointer::tap(GameObject& widget, int pointer_id) {
    if (!can_receive(widget)) return false;
    const Handle<GameObject> receiver = receiver_of(widget)->handle();
    PointerEventData e = event_at(screen_position_of(widget), pointer_id);
    deliver(receiver, &PointerHandler::on_pointer_down, "on_pointer_down", e);
    deliver(receiver, &PointerHandler::on_pointer_up, "on_pointer_up", e);
    e.click_count = 1;
    deliver(receiver, &PointerHandler::on_pointer_click, "on_pointer_click", e);
    return true;
}

bool Pointer::press(GameObject& widget, Vector2 position, int pointer_id) {
    auto& gestures = UiRegistry::get().gestures;
    if (gestures.count(pointer_id) != 0) {
        log(LogType::Error, "Pointer.press: pointer " + std::to_string(pointer_id) + " is already held");
        return false;
    }
    if (!can_receive(widget)) return false;
    UiRegistry::Gesture g;
    g.target = receiver_of(widget)->handle();
    g.press_position = g.last_position = position;
    gestures[pointer_id] = g;
    PointerEventData e = event_at(position, pointer_id);
    deliver(g.target, &PointerHandler::on_pointer_down, "on_pointer_down", e);
    return true;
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
    const bool first = !g.dragging;
    g.dragging = true;
    g.last_position = position;
    UiRegistry::get().gestures[pointer_id] = g;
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
    const UiRegistry::Gesture g = it->second;
    gestures.erase(it);
    PointerEventData e = event_at(position, pointer_id);
    e.press_position = g.press_position;
    e.delta = {position.x - g.last_position.x, position.y - g.last_position.y};
    e.dragging = g.dragging;
    deliver(g.target, &PointerHandler::on_pointer_up, "on_pointer_up", e);
    if (g.dragging) {
        deliver(g.target, &PointerHandler::on_end_drag, "on_end_drag", e);
    } else {
        e.click_count = 1;
        deliver(g.target, &PointerHandler::on_pointer_click, "on_pointer_click", e);
    }
    return true;
}

bool Pointer::drag_path(GameObject& widget, const std::vector<Vector2>& positions, int pointer_id) {
    if (positions.empty()) {
        log(LogType::Error, "Pointer.drag_path: no positions");
        return false;
    }
    if (!press(widget, positions.front(), pointer_id)) return false;
    for (std::size_t i = 1; i < positions.size(); ++i) drag(positions[i], pointer_id);
    release(positions.back(), pointer_id);
    return true;
}

bool Pointer::hold_drag(GameObject& widget, Vector2 offset, int steps, int pointer_id) {
    const Vector2 start = screen_position_of(widget);
    if (!press(widget, start, pointer_id)) return false;
    const int n = steps < 1 ? 1 : steps;
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        drag({start.x + offset.x * t, start.y + offset.y * t}, pointer_id);
    }
    return true;
}

bool Pointer::is_held(int pointer_id) { return UiRegistry::get().gestures.count(pointer_id) != 0; }

}  // namespace engine
