#pragma once
// The game's content: every asset, template and scene of the shipped build.

#include <vector>

#include "engine/Runtime.h"

namespace content {

/// Registers every asset and template under its resource path.
void register_all(engine::Resources& resources);
/// The scene build list: 0 "Loader", 1 the game scene.
std::vector<engine::SceneDef> scenes();
/// Folder of the shipped text resources (sheets, layouts).
const char* resource_root();

}  // namespace content
