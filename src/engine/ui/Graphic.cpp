/*
 * Counts a rebuild request when the tint changes, and gathers the vertices a subclass emits into a
 * new vector on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

UiRect* Graphic::rect_transform() const { return game_object().get<UiRect>(); }

void Graphic::set_color(Color c) {
    const Color old = color_;
    color_ = c;
    // Setting the same colour again requests no rebuild.
    if (old.r != c.r || old.g != c.g || old.b != c.b || old.a != c.a) set_vertices_dirty();
}

std::vector<UiVertex> Graphic::build_mesh() {
    std::vector<UiVertex> out;
    populate_mesh(out);
    return out;
}

}  // namespace engine
