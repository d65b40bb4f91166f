#include "Content.h"

#include "scenes/Scenes.h"
#include "pool/PoolDataAsset.h"
#include "settings/BuildSettingAsset.h"

namespace content {

void register_all(engine::Resources& resources) {
    register_build_setting_asset(resources);
    register_pool_data_asset(resources);
}

std::vector<engine::SceneDef> scenes() { return {loader_scene(), game_scene()}; }

const char* resource_root() { return PRISON_CONTENT_ROOT; }

}  // namespace content
