#include "game/world/character/SkinChangeHelper.h"

#include <string>

#include "framework/util/CallJournal.h"

namespace Zuzeze::Character::Skin {

void SkinChangeHelper::CallEffectPool(const engine::Handle<engine::SkinnedMeshRenderer>& renderer)
{
    Kavendro::Util::CallJournal::Record("SkinChangeHelper.CallEffectPool", renderer ? renderer->name() : std::string());
}

void SkinChangeHelper::RefreshAllSkin(const std::function<void(bool)>& /*setJailerSkin*/,
                                      const std::function<void()>& /*setDefaultJailerSkin*/)
{
    Kavendro::Util::CallJournal::Record("SkinChangeHelper.RefreshAllSkin");
}

}  // namespace Zuzeze::Character::Skin
