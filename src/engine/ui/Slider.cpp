/*
 * Keeps a value within two bounds and maps pointer positions onto it. Changes from code, bounds
 * and pointers go through set_value, which clamps and notifies; only set_value_without_notify
 * skips the event.
 */
#include "engine/ui/Slider.h"

#include "engine/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UiRect.h"

namespace engine {

float Slider::clamped(float v) const {
    // Ordering the bounds lets min_ exceed max_, which gives a reversed scale.
    const float lo = Mathf::min(min_, max_);
    const float hi = Mathf::max(min_, max_);
    v = Mathf::clamp(v, lo, hi);
    return whole_ ? Mathf::round(v) : v;
}

void Slider::set_value_without_notify(float v) { value_ = clamped(v); }

void Slider::set_value(float v) {
    const float next = clamped(v);
    // Compared after clamping: setting 12 on a slider already at its maximum of 10 raises no
    // event.
    if (next == value_) return;
    value_ = next;
    on_value_changed.invoke(value_);
}

void Slider::set_min_value(float v) {
    min_ = v;
    set_value(value_);
}

void Slider::set_max_value(float v) {
    max_ = v;
    set_value(value_);
}

void Slider::set_whole_numbers(bool v) {
    whole_ = v;
    set_value(value_);
}

float Slider::normalized_value() const {
    // Nearly equal bounds would make the division meaningless, so the position reads as 0.
    if (Mathf::approximately(min_, max_)) return 0.0f;
    return Mathf::inverse_lerp(min_, max_, value_);
}

void Slider::set_normalized_value(float t) { set_value(Mathf::lerp(min_, max_, t)); }

void Slider::set_from_point(Vector2 screen) {
    const UiRect* r = game_object().get<UiRect>();
    if (r == nullptr) return;
    const auto c = r->world_corners();
    const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float t = horizontal ? Mathf::inverse_lerp(c[0].x, c[2].x, screen.x) : Mathf::inverse_lerp(c[0].y, c[2].y, screen.y);
    // Corners run left to right and bottom to top, so the other two directions flip t. On a rect
    // from x = 100 to 300, a press at 160 gives 0.3, or 0.7 for RightToLeft.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
    set_normalized_value(t);
}

void Slider::on_pointer_down(PointerEventData& e) {
    // The base records the press even when the slider is not interactable.
    Selectable::on_pointer_down(e);
    if (is_interactable()) set_from_point(e.position);
}

void Slider::on_drag(PointerEventData& e) {
    if (is_interactable()) set_from_point(e.position);
}

}  // namespace engine
