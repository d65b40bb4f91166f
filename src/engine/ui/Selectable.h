#pragma once
// Base of the widgets a user operates (buttons, toggles, sliders...).

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

class Selectable : public Behaviour, public PointerHandler {
public:
    /// The graphic that shows the widget's state (may be empty).
    Handle<Graphic> target_graphic;

    [[nodiscard]] bool interactable() const noexcept { return interactable_; }
    void set_interactable(bool v) { interactable_ = v; }
    /// Its own flag, every governing UI group, and active and enabled.
    [[nodiscard]] bool is_interactable() const;
    /// Between pointer down and up.
    [[nodiscard]] bool is_pressed() const noexcept { return pressed_; }

    void on_pointer_down(PointerEventData&) override { pressed_ = true; }
    void on_pointer_up(PointerEventData&) override { pressed_ = false; }
    void on_disable() override { pressed_ = false; }

    void visit_refs(RefVisitor& v) override { v(target_graphic); }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
