#include "game/world/character/SkinChangeHelper.h"

#include <string>

#include "framework/util/CallJournal.h"

namespace Zuzeze::Character::Skin {

void SkinChangeHelper::CallEffectPool(const engine::Handle<engine::SkinnedMeshRenderer>& renderer)
{
    Kavendro::Util::CallJournal::Record("SkinChangeHelper.CallEffectPool", renderer ? renderer->name() : std::string());
}

}  // namespace Zuzeze::Character::Skin
