/*
 * Clamps a render target's size and keeps the active target in UiRegistry, shared by its callers.
 */
#include "engine/ui/RenderTexture.h"

#include <algorithm>

#include "engine/ui/UiRegistry.h"

namespace engine {

// Sizes below 1 become 1: 0 by 64 gives 1 by 64.
RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), depth_(depth), format_(format) {}

std::shared_ptr<RenderTexture> RenderTexture::active() { return UiRegistry::get().active_target; }

void RenderTexture::set_active(std::shared_ptr<RenderTexture> target) {
    UiRegistry::get().active_target = std::move(target);
}

}  // namespace engine
