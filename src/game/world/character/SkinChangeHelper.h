#pragma once
// The skin packs' helper, as far as the stage root and the world build use it
// yet: the change effect at a dressed renderer and the refresh of every skin
// with the stage's two dressing operations. The effect pool and the choice
// of skins come with skins; each call is recorded and the refresh dresses
// nobody yet.

#include <functional>

#include "engine/Handle.h"
#include "engine/world/SkinnedMeshRenderer.h"

namespace Zuzeze::Character::Skin {

class SkinChangeHelper {
public:
    static void CallEffectPool(const engine::Handle<engine::SkinnedMeshRenderer>& renderer);
    static void RefreshAllSkin(const std::function<void(bool effectOn)>& setJailerSkin,
                               const std::function<void()>& setDefaultJailerSkin);

    SkinChangeHelper() = delete;
};

}  // namespace Zuzeze::Character::Skin
