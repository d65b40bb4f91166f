/*
 * Converts between the content's world position and a 0 to 1 scroll position, using the extents of
 * the content and view rects. The position is not stored: it is measured on each read, and place
 * is its inverse. Dragging moves the content directly, then uses the same pair to clamp.
 */
#include "engine/ui/ScrollView.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {
struct Span {
    float min;
    float max;
};

/// The rect's extent along an axis in world space (axis-aligned rects).
Span extent(const UiRect& r, int axis) {
    // Corners 0 and 2 are opposite; min and max keep the span ordered even if the rect is
    // mirrored.
    const auto c = r.world_corners();
    const float a = axis == 0 ? c[0].x : c[0].y;
    const float b = axis == 0 ? c[2].x : c[2].y;
    return {Mathf::min(a, b), Mathf::max(a, b)};
}
}  // namespace

UiRect* ScrollView::view_rect() const {
    if (UiRect* v = viewport.get()) return v;
    return game_object().get<UiRect>();
}

Vector2 ScrollView::normalized_position() const {
    const UiRect* c = content.get();
    const UiRect* v = view_rect();
    if (c == nullptr || v == nullptr) return {};
    float out[2] = {0.0f, 0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const Span cs = extent(*c, axis), vs = extent(*v, axis);
        // Room is how far the content can travel. With content 300 wide, a view of 100 and the
        // content's left edge 50 left of the view's, room is 200 and the result 50 / 200 = 0.25.
        const float room = (cs.max - cs.min) - (vs.max - vs.min);
        // Content that fits has no travel, so this branch avoids a division by zero and reports
        // one end or the other.
        if (room <= 0.0f)
            out[axis] = vs.min > cs.min ? 1.0f : 0.0f;
        else
            out[axis] = (vs.min - cs.min) / room;
    }
    return {out[0], out[1]};
}

void ScrollView::place(int axis, float t) {
    UiRect* c = content.get();
    const UiRect* v = view_rect();
    if (c == nullptr || v == nullptr) return;
    const Span cs = extent(*c, axis), vs = extent(*v, axis);
    const float room = (cs.max - cs.min) - (vs.max - vs.min);
    const float target_min = vs.min - t * room;
    Vector3 world = c->position();
    if (axis == 0)
        world.x += target_min - cs.min;
    else
        world.y += target_min - cs.min;
    c->set_position(world);
}

void ScrollView::set_normalized_position(Vector2 p) {
    const Vector2 before = normalized_position();
    place(0, p.x);
    place(1, p.y);
    // Compares measured positions, so setting the current position again raises no event.
    if (!(normalized_position() == before)) on_value_changed.invoke(normalized_position());
}

void ScrollView::set_horizontal_normalized_position(float v) {
    set_normalized_position({v, normalized_position().y});
}

void ScrollView::set_vertical_normalized_position(float v) {
    set_normalized_position({normalized_position().x, v});
}

void ScrollView::on_begin_drag(PointerEventData&) {
    dragging_ = true;
    stop_movement();
}

void ScrollView::on_drag(PointerEventData& e) {
    UiRect* c = content.get();
    if (!dragging_ || c == nullptr) return;
    Vector3 world = c->position();
    if (horizontal) world.x += e.delta.x;
    if (vertical) world.y += e.delta.y;
    c->set_position(world);
    // Only Clamped limits the drag; Elastic and Unrestricted move alike here.
    if (movement == ScrollMovement::Clamped) {
        const Vector2 p = normalized_position();
        place(0, Mathf::clamp01(p.x));
        place(1, Mathf::clamp01(p.y));
    }
    const float dt = time::unscaled_delta_time();
    // A frame with no elapsed time keeps the last velocity. A delta of 10 over 0.02 s gives 500.
    if (dt > 0.0f) velocity = {horizontal ? e.delta.x / dt : 0.0f, vertical ? e.delta.y / dt : 0.0f};
    on_value_changed.invoke(normalized_position());
}

void ScrollView::on_end_drag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
