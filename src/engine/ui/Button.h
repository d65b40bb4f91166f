#pragma once
// A push button. The press and click steps are virtual so a variant can
// act on pointer down instead of on click.

#include "engine/compat/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    /// Listeners run in the order added (see compat::Event).
    compat::Event<> on_click;

    void on_pointer_down(PointerEventData& e) override;
    void on_pointer_click(PointerEventData& e) override;

protected:
    /// Pointer down on an interactable button; does nothing by default.
    virtual void press(PointerEventData&) {}
    /// A click on an interactable button: runs the listeners.
    virtual void click(PointerEventData&) { on_click.invoke(); }
};

}  // namespace engine
