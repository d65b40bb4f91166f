/*
 * Keeps the fill amount in range and takes both the native and the preferred size from the
 * sprite's rect.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Image::set_fill_amount(float v) {
    fill_amount_ = Mathf::clamp01(v);
    set_vertices_dirty();
}

void Image::set_native_size() {
    UiRect* r = rect_transform();
    if (sprite == nullptr || r == nullptr) return;
    // Bringing the anchors together first takes the parent's size out of the result, so the size
    // delta alone can carry the sprite's size.
    r->set_anchor_max(r->anchor_min());
    r->set_size_delta(sprite->rect.size());
    set_all_dirty();
}

float Image::preferred_size(int axis) const {
    if (sprite == nullptr || type == ImageType::Sliced || type == ImageType::Tiled) return 0.0f;
    return axis == 0 ? sprite->rect.width : sprite->rect.height;
}

}  // namespace engine
