#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

UiRect* Graphic::rect_transform() const { return game_object().get<UiRect>(); }

std::vector<UiVertex> Graphic::build_mesh() {
    std::vector<UiVertex> out;
    populate_mesh(out);
    return out;
}

}  // namespace engine
