/*
 * Keeps the on flag and the check mark's enabled state in step; clicks go through set_is_on.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::set_is_on_without_notify(bool v) {
    is_on_ = v;
    if (Graphic* g = graphic.get()) g->set_enabled(v);
}

void Toggle::set_is_on(bool v) {
    if (v == is_on_) return;
    // Flag and graphic change first, so listeners see the new state.
    set_is_on_without_notify(v);
    on_value_changed.invoke(v);
}

void Toggle::on_pointer_click(PointerEventData&) {
    if (is_interactable()) set_is_on(!is_on_);
}

}  // namespace engine
