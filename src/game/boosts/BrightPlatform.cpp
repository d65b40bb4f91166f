/*
 * Brings a pad up to date with the player's stage and the remote config: Refresh sets the mesh,
 * runs the money callback, then writes the reward label.
 */
#include "game/boosts/BrightPlatform.h"

#include <string>

#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "engine/world/MeshFilter.h"
#include "framework/CollectionExtensions.h"

namespace Zuzeze::RV {

void BrightPlatform::Refresh()
{
    const int stage = Zuzeze::Data::UserData::Stage();
    // Stage 1 takes _meshs[0] and stage 2 takes _meshs[1]. The lower bound must be tested before
    // the cast, because stage 0 would wrap to a huge unsigned index.
    if (engine::MeshFilter* filter = _meshFilter.get(); filter != nullptr && !_meshs.empty() && stage >= 1 &&
                                                        stage <= maxStage &&
                                                        static_cast<std::size_t>(stage - 1) < _meshs.size()) {
        filter->mesh = _meshs[static_cast<std::size_t>(stage - 1)];
    }
    // The returned amount is not used; the label takes its number from the config.
    if (_onGetMoneyAmount) _onGetMoneyAmount();
    if (engine::RichLabel* label = _tmpAmount.get()) {
        const int reward = Kavendro::Util::CollectionExtensions::IntValue(
            Kavendro::Statics::RemoteConfig::ValueOr(Kavendro::Statics::RemoteConfig::BRIGHT_RWD, "0"), 0);
        label->set_text("+ " + std::to_string(reward));
    }
}

void BrightPlatform::visit_refs(engine::RefVisitor& v)
{
    PlatformBase::visit_refs(v);
    v(_tmpAmount);
    v(_meshFilter);
}

}  // namespace Zuzeze::RV
