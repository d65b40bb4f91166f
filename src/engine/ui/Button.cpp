/*
 * Lets a press or click through to the virtual steps only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::on_pointer_down(PointerEventData& e) {
    Selectable::on_pointer_down(e);
    if (is_interactable()) press(e);
}

void Button::on_pointer_click(PointerEventData& e) {
    if (is_interactable()) click(e);
}

}  // namespace engine
