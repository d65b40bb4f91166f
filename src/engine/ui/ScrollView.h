#pragma once
// A scrolled content rect inside a viewport. Dragging moves the content;
// the normalised position is read from and written to the content's place
// in the viewport (0 = left/bottom edges aligned, 1 = right/top). There is
// no inertia: velocity is data that game code reads and stop_movement clears.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class UiRect;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollView : public Behaviour, public PointerHandler {
public:
    Handle<UiRect> content;
    /// Empty: the scroll view's own rect.
    Handle<UiRect> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    float deceleration_rate = 0.135f;
    float scroll_sensitivity = 1.0f;
    Vector2 velocity{};
    compat::Event<Vector2> on_value_changed;

    [[nodiscard]] Vector2 normalized_position() const;
    void set_normalized_position(Vector2 p);
    [[nodiscard]] float horizontal_normalized_position() const { return normalized_position().x; }
    void set_horizontal_normalized_position(float v);
    [[nodiscard]] float vertical_normalized_position() const { return normalized_position().y; }
    void set_vertical_normalized_position(float v);
    void stop_movement() { velocity = {}; }
    [[nodiscard]] bool dragging() const noexcept { return dragging_; }

    void on_begin_drag(PointerEventData& e) override;
    void on_drag(PointerEventData& e) override;
    void on_end_drag(PointerEventData& e) override;

    void visit_refs(RefVisitor& v) override {
        v(content);
        v(viewport);
    }

private:
    [[nodiscard]] UiRect* view_rect() const;
    /// Moves the content along one axis (0 x, 1 y) so its normalised position becomes t.
    void place(int axis, float t);

    bool dragging_ = false;
};

}  // namespace engine
