/*
 * Finds a canvas's place in the tree by walking up its parents, and takes the scale from a rule
 * only at the root.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasScaleRule.h"
#include "engine/ui/Screen.h"

namespace engine {

float Canvas::scale_factor() const {
    if (is_root()) {
        const auto* rule = game_object().get<CanvasScaleRule>();
        // A disabled rule counts as no rule, and one on a nested canvas is not even looked up.
        if (rule != nullptr && rule->enabled())
            return rule->compute_scale_factor(static_cast<float>(Screen::width()),
                                              static_cast<float>(Screen::height()), Screen::dpi());
    }
    return scale_factor_;
}

bool Canvas::is_root() const {
    const GameObject* p = game_object().parent();
    return p == nullptr || p->get_in_parent<Canvas>() == nullptr;
}

Canvas* Canvas::root_canvas() {
    // Overwritten at each canvas met on the way up, so the topmost one wins; with none above, the
    // result is this canvas.
    Canvas* c = this;
    for (GameObject* p = game_object().parent(); p != nullptr; p = p->parent())
        if (auto* above = p->get<Canvas>()) c = above;
    return c;
}

bool Canvas::covers_screen() const { return render_mode != CanvasRenderMode::World && is_root(); }

}  // namespace engine
