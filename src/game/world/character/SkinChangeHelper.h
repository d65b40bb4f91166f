#pragma once
// The skin packs' helper, as far as the stage root uses it yet: the change
// effect at a dressed renderer. The effect pool and the skin refresh come
// with skins; each call is recorded.

#include "engine/Handle.h"
#include "engine/world/SkinnedMeshRenderer.h"

namespace Zuzeze::Character::Skin {

class SkinChangeHelper {
public:
    static void CallEffectPool(const engine::Handle<engine::SkinnedMeshRenderer>& renderer);

    SkinChangeHelper() = delete;
};

}  // namespace Zuzeze::Character::Skin
