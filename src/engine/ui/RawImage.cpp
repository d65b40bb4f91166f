/*
 * Sizes an image's rect to its texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/Texture.h"
#include "engine/ui/UiRect.h"

namespace engine {

void RawImage::set_native_size() {
    UiRect* r = rect_transform();
    if (texture == nullptr || r == nullptr) return;
    // With both anchors on one point, the size delta is the whole size.
    r->set_anchor_max(r->anchor_min());
    r->set_size_delta({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    set_all_dirty();
}

}  // namespace engine
