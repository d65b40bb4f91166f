#pragma once

#include "engine/compat/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UiRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    compat::Event<float> on_value_changed;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<UiRect> fill_rect;
    Handle<UiRect> handle_rect;

    [[nodiscard]] float min_value() const noexcept { return min_; }
    [[nodiscard]] float max_value() const noexcept { return max_; }
    /// Re-clamps the value (and notifies when that changes it).
    void set_min_value(float v);
    void set_max_value(float v);
    [[nodiscard]] bool whole_numbers() const noexcept { return whole_; }
    void set_whole_numbers(bool v);

    [[nodiscard]] float value() const noexcept { return value_; }
    /// Clamped to [min, max] (rounded with whole numbers); notifies only on a change.
    void set_value(float v);
    void set_value_without_notify(float v);
    [[nodiscard]] float normalized_value() const;
    void set_normalized_value(float t);

    /// Pressing or dragging sets the value from the point along the slider's rect.
    void on_pointer_down(PointerEventData& e) override;
    void on_drag(PointerEventData& e) override;

    void visit_refs(RefVisitor& v) override {
        Selectable::visit_refs(v);
        v(fill_rect);
        v(handle_rect);
    }

private:
    [[nodiscard]] float clamped(float v) const;
    void set_from_point(Vector2 screen);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool whole_ = false;
};

}  // namespace engine
