#pragma once
// The stage templates (one per stage at its MapData stage path, and stage 1's
// "_Dark" variant with the same layout), the building variants at
// "Objects/Room/" + each BuildingData prefab path, and the default jailer
// meshes at "Skin/Jailer/Default/Jailer_" + the kind's name.

namespace engine {
class Resources;
}

namespace content {

inline constexpr const char* kDarkSuffix = "_Dark";

void register_stage_templates(engine::Resources& resources);

}  // namespace content
